#pragma once

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Tollbrook {

// A station's refill gauge: a sized sprite whose height grows to full over a time of game time.
class SpriteHeightProgressBar : public TBBehaviour {
public:
    platform::Ref<platform::SpriteRenderer> m_sprite;
    // Full height, world units.
    float m_height = 0;
    bool isPlay = false;
    float m_elapsedTime = 0;
    float m_totalTime = 0;

    // Starts a fill over `time` seconds; the height moves from the next frame on.
    void Play(float time);

protected:
    void Update() override;
};

}  // namespace Tollbrook
