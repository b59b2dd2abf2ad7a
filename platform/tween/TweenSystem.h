#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace platform {

class UITweener;

// Advances every enabled tween on an active object once a frame, in the animation stage, in the order
// the tweens were made. Tweens register themselves when made and leave when destroyed.
class TweenSystem final : public FrameSystem {
public:
    TweenSystem();

    void Register(UITweener* tween);
    void Unregister(UITweener* tween);
    // Tweens registered, playing or not.
    size_t count() const;

    void Animate() override;

private:
    std::vector<UITweener*> m_tweens;
    bool m_advancing = false;
    bool m_holes = false;
};

}  // namespace platform
