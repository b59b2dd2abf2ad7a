#include "platform/render/SpriteCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// A pixel size must be a whole number from 0 up; anything else is refused.
std::optional<int> ReadPixels(const nlohmann::ordered_json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    if (value < 0 || value > 1 << 20) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<SpriteInfo> SpriteCatalog::Find(std::string_view spritePath) {
    if (!m_loaded) Load();
    // Sprites are looked up every time one is shown: a path that needs its separators turned is
    // written into a buffer kept for the purpose, so lookups allocate nothing once it has grown.
    std::string_view key = spritePath;
    if (spritePath.find('\\') != std::string_view::npos) {
        m_key.assign(spritePath);
        std::replace(m_key.begin(), m_key.end(), '\\', '/');
        key = m_key;
    }
    auto it = m_sprites.find(key);
    if (it == m_sprites.end()) return std::nullopt;
    return it->second;
}

void SpriteCatalog::Load() {
    m_sprites.clear();
    auto json = Application::current().resources().LoadJson(kIndexPath);
    if (!json) return;  // no index yet: every sprite is unsized, and we look again next time
    m_loaded = true;
    if (!json->is_object()) {
        Log::Error("Sprites: the index is not a JSON object");
        return;
    }
    for (const auto& [path, entry] : json->items()) {
        const auto width = entry.is_object() ? ReadPixels(entry, "width") : std::nullopt;
        const auto height = entry.is_object() ? ReadPixels(entry, "height") : std::nullopt;
        if (!width || !height) {
            Log::Error("Sprites: '" + path + "' needs whole pixel sizes \"width\" and \"height\"");
            continue;
        }
        m_sprites[path] = {*width, *height};
    }
}

}  // namespace platform
