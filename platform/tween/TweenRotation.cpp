/*
 * Blends local Euler angles as plain numbers, axis by axis, so going from 350 to 10 passes 180 at
 * the halfway point instead of crossing 0.
 */
#include "platform/tween/TweenRotation.h"

#include "platform/core/Transform.h"

namespace platform {

Vector3 TweenRotation::value() const {
    return transform()->localEulerAngles();
}
void TweenRotation::value(Vector3 v) {
    transform()->localEulerAngles(v);
}

void TweenRotation::OnUpdate(float v, bool /*isFinished*/) {
    value(Lerp(m_from, m_to, v));
}

TweenRotation* TweenRotation::Begin(SceneObject* obj, float duration, Vector3 to) {
    auto* tween = UITweener::Begin<TweenRotation>(obj, duration);
    if (tween) tween->to(to);
    return tween;
}

}  // namespace platform
