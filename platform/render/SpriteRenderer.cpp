/*
 * Draws its sizes from the sprite catalog: setting a sprite looks up its pixels once and caches
 * them. An index that changes or appears later is therefore noticed only when the sprite is set
 * again.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Application.h"

namespace platform {

void SpriteRenderer::sprite(std::string_view spritePath) {
    m_sprite.assign(spritePath);
    std::replace(m_sprite.begin(), m_sprite.end(), '\\', '/');
    // Cleared first so that an unlisted or empty path does not keep the previous sprite's pixels.
    m_pixels = {};
    if (!m_sprite.empty()) {
        if (auto info = Application::current().System<SpriteCatalog>().Find(m_sprite)) m_pixels = *info;
    }
    // Simple sprites always draw at their natural size; sliced ones keep a size once it is chosen.
    if (!m_sizeSet) m_size = naturalSize();
}

Vector2 SpriteRenderer::naturalSize() const {
    // A texture of 120 x 84 pixels measures 1.2 x 0.84 units.
    return {static_cast<float>(m_pixels.width) / kPixelsPerUnit,
            static_cast<float>(m_pixels.height) / kPixelsPerUnit};
}

Vector2 SpriteRenderer::size() const {
    return m_drawMode == SpriteDrawMode::Simple ? naturalSize() : m_size;
}

void SpriteRenderer::size(Vector2 s) {
    // From here on new sprites leave this size alone; in Simple mode it is stored but not used.
    m_size = s;
    m_sizeSet = true;
}

Rect SpriteRenderer::bounds() const {
    if (m_sprite.empty()) return Renderer::bounds();
    return BoundsFromLocal({0, 0}, size());
}

}  // namespace platform
