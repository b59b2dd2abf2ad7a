/*
 * Blends the local scale axis by axis and writes all three, so from (1, 1, 1) to (2, 1, 1) the
 * halfway scale is (1.5, 1, 1).
 */
#include "platform/tween/TweenScale.h"

#include "platform/core/Transform.h"

namespace platform {

Vector3 TweenScale::value() const {
    return transform()->localScale();
}
void TweenScale::value(Vector3 v) {
    transform()->localScale(v);
}

void TweenScale::OnUpdate(float v, bool /*isFinished*/) {
    value(Lerp(m_from, m_to, v));
}

TweenScale* TweenScale::Begin(SceneObject* obj, float duration, Vector3 to) {
    auto* tween = UITweener::Begin<TweenScale>(obj, duration);
    if (tween) tween->to(to);
    return tween;
}

}  // namespace platform
