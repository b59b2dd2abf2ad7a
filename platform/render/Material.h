#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Vector.h"

namespace platform {

class Renderer;
class Texture2D;

// What a renderer draws with: a texture, its offset (number strips scroll it) and named colours.
// Shared materials live in shared pointers; a renderer's private copy belongs to that renderer.
class Material {
public:
    static constexpr std::string_view kColorProperty = "_Color";

    static std::shared_ptr<Material> Create(std::string_view name);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    ~Material();

    const std::string& name() const { return m_name; }
    void name(std::string_view n) { m_name.assign(n); }

    const std::string& mainTexture() const { return m_texture; }
    // A path replaces any picture texture.
    void mainTexture(std::string_view path) {
        m_texture.assign(path);
        m_image.reset();
    }
    // A picture texture in memory (a downloaded image) in place of a path; null when the material has none.
    const std::shared_ptr<Texture2D>& mainTextureImage() const { return m_image; }
    // Clears the path; null clears the picture.
    void mainTextureImage(std::shared_ptr<Texture2D> image) {
        m_image = std::move(image);
        m_texture.clear();
    }
    Vector2 mainTextureOffset() const { return m_textureOffset; }
    void mainTextureOffset(Vector2 offset) { m_textureOffset = offset; }

    // "_Color" exists on every material (white); other names exist once set.
    void SetColor(std::string_view property, Color value);
    // An unknown property reads white, as an unset colour does.
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    Color color() const { return GetColor(kColorProperty); }
    void color(Color c) { SetColor(kColorProperty, c); }

    // The renderer whose private copy this is, or null for a shared material.
    Renderer* owner() const { return m_owner; }

    // Frees a renderer's private copy at once; the renderer draws with its shared material again and a
    // later `material()` makes a fresh copy. A shared material is freed by its last holder, so
    // destroying one only logs.
    static void Destroy(Material* material);

    // Materials alive in the process, so tests can see copies freed.
    static int liveCount();

private:
    friend class Renderer;
    explicit Material(std::string_view name);

    struct NamedColor {
        std::string name;
        Color value;
    };
    std::string m_name;
    std::string m_texture;
    std::shared_ptr<Texture2D> m_image;
    Vector2 m_textureOffset;
    std::vector<NamedColor> m_colors;
    Renderer* m_owner = nullptr;
};

}  // namespace platform
