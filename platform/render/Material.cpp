/*
 * Stores a material's texture, offset and named colours, and counts the materials alive. Shared
 * materials come from the factory, while a renderer copies one and marks itself as owner; that
 * owner decides whether an explicit destroy frees anything. The live count is a plain int, so
 * materials must not be created or freed on several threads at once.
 */
#include "platform/render/Material.h"

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {
int g_liveMaterials = 0;
}

Material::Material(std::string_view name) : m_name(name) {
    ++g_liveMaterials;
}

// m_owner is left null on purpose: a copy belongs to nobody until a renderer claims it. The
// picture texture is shared with the source, not duplicated.
Material::Material(const Material& other)
    : m_name(other.m_name),
      m_texture(other.m_texture),
      m_image(other.m_image),
      m_textureOffset(other.m_textureOffset),
      m_colors(other.m_colors) {
    ++g_liveMaterials;
}

Material::~Material() {
    --g_liveMaterials;
}

std::shared_ptr<Material> Material::Create(std::string_view name) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Material>(new Material(name));
}

void Material::SetColor(std::string_view property, Color value) {
    for (auto& c : m_colors) {
        if (c.name == property) {
            c.value = value;
            return;
        }
    }
    m_colors.push_back({std::string(property), value});
}

Color Material::GetColor(std::string_view property) const {
    for (const auto& c : m_colors)
        if (c.name == property) return c.value;
    return Color::white();
}

bool Material::HasProperty(std::string_view property) const {
    // Answers true even before a colour is stored, in step with GetColor's white default.
    if (property == kColorProperty) return true;
    for (const auto& c : m_colors)
        if (c.name == property) return true;
    return false;
}

void Material::Destroy(Material* material) {
    if (!material) return;
    if (!material->m_owner) {
        Log::Warning("Material.Destroy: '" + material->m_name +
                     "' is shared; it is freed by its last holder");
        return;
    }
    // This deletes `material` itself, so the caller's pointer dangles afterwards.
    material->m_owner->DropMaterialCopy();
}

int Material::liveCount() {
    return g_liveMaterials;
}

}  // namespace platform
