#include "widgets/SpriteHeightProgressBar.h"

#include "platform/core/Time.h"

namespace Tollbrook {

void SpriteHeightProgressBar::Play(float time) {
    m_totalTime = time;
    m_elapsedTime = 0;
    isPlay = true;
}

void SpriteHeightProgressBar::Update() {
    if (!isPlay) return;
    m_elapsedTime += platform::Time::deltaTime();
    const bool full = m_elapsedTime >= m_totalTime;
    if (m_sprite) {
        // Full once the time is up, so a zero total fills instead of dividing 0 by 0.
        float share = full ? 1.0f : m_elapsedTime / m_totalTime;
        if (!(share >= 0)) share = 0;
        platform::Vector2 size = m_sprite->size();
        size.y = m_height * share;
        m_sprite->size(size);
    }
    if (full) isPlay = false;
}

}  // namespace Tollbrook
