#include "platform/tween/TweenPosition.h"

#include "platform/core/Transform.h"

namespace platform {

Vector3 TweenPosition::value() const {
    return m_worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::value(Vector3 v) {
    if (m_worldSpace)
        transform()->position(v);
    else
        transform()->localPosition(v);
}

void TweenPosition::OnUpdate(float v, bool /*isFinished*/) {
    value(Lerp(m_from, m_to, v));
}

TweenPosition* TweenPosition::Begin(SceneObject* obj, float duration, Vector3 to, bool worldSpace) {
    auto* tween = UITweener::Begin<TweenPosition>(obj, duration);
    if (!tween) return nullptr;
    // Begin read the position in the tween's old space; read it again in the chosen one.
    tween->worldSpace(worldSpace);
    tween->SetStartToCurrentValue();
    tween->to(to);
    return tween;
}

}  // namespace platform
