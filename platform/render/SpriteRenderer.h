#pragma once

#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteCatalog.h"

namespace platform {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// A sprite drawn in the world. Its natural size is the texture's pixel size from the sprite index
// over 100 pixels per unit; sliced and tiled sprites draw at a settable size instead.
class SpriteRenderer : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spritePath) { sprite(spritePath); }

    // The sprite's resource path; empty when none is set.
    const std::string& sprite() const { return m_sprite; }
    // Sets the sprite and reads its pixel size; a sprite the index does not list is still set, with
    // size 0. An empty path clears it.
    void sprite(std::string_view spritePath);
    bool hasSprite() const { return !m_sprite.empty(); }
    // The texture's size in pixels (0 x 0 when unknown).
    SpriteInfo pixelSize() const { return m_pixels; }

    bool flipX() const { return m_flipX; }
    void flipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void flipY(bool flip) { m_flipY = flip; }

    SpriteDrawMode drawMode() const { return m_drawMode; }
    void drawMode(SpriteDrawMode mode) { m_drawMode = mode; }

    // World units before the object's scale: the natural size in Simple mode, else the set size
    // (which starts as the natural size of the first sprite).
    Vector2 size() const;
    void size(Vector2 s);
    Vector2 naturalSize() const;

    Rect bounds() const override;

private:
    std::string m_sprite;
    SpriteInfo m_pixels;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    Vector2 m_size;
    bool m_sizeSet = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace platform
