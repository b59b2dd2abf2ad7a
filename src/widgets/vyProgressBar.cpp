/*
 * Awake takes the full length from the sprite's pixel size, and Set scales it by the rate, so a
 * Set before Awake uses v as it stands.
 */
#include "widgets/vyProgressBar.h"

namespace Tollbrook {

void vyProgressBar::Awake() {
    if (!m_sprite) return;
    const platform::SpriteInfo pixels = m_sprite->pixelSize();
    const int length = type == Type::Width ? pixels.width : pixels.height;
    v = static_cast<float>(length) / platform::SpriteRenderer::kPixelsPerUnit;
}

void vyProgressBar::Set(float rate) {
    if (!m_sprite) return;
    const float wanted = v * rate;
    // There is no upper limit: v = 2 at rate 1.5 draws 3.
    const float length = wanted > 0 ? wanted : 0.0f;  // also catches NaN
    platform::Vector2 size = m_sprite->size();
    if (type == Type::Width)
        size.x = length;
    else
        size.y = length;
    m_sprite->size(size);
}

}  // namespace Tollbrook
