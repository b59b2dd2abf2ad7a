/*
 * Shares one tween body between local Euler angles and local scale: each Property struct supplies
 * the getter and setter, and value() and OnUpdate go through them. OnUpdate blends the two ends
 * and writes the whole vector, so changes made elsewhere to single axes are overwritten while it
 * plays.
 */
#include "platform/tween/TweenLocalVector.h"

#include "platform/core/Transform.h"

namespace platform {

Vector3 LocalEulerAngles::Get(const Transform& transform) {
    return transform.localEulerAngles();
}
void LocalEulerAngles::Set(Transform& transform, Vector3 v) {
    transform.localEulerAngles(v);
}
Vector3 LocalScale::Get(const Transform& transform) {
    return transform.localScale();
}
void LocalScale::Set(Transform& transform, Vector3 v) {
    transform.localScale(v);
}

template <class Property>
Vector3 TweenLocalVector<Property>::value() const {
    return Property::Get(*transform());
}

template <class Property>
void TweenLocalVector<Property>::value(Vector3 v) {
    Property::Set(*transform(), v);
}

template <class Property>
void TweenLocalVector<Property>::OnUpdate(float v, bool /*isFinished*/) {
    value(Lerp(m_from, m_to, v));
}

template <class Property>
TweenLocalVector<Property>* TweenLocalVector<Property>::Begin(SceneObject* obj, float duration, Vector3 to) {
    auto* tween = UITweener::Begin<TweenLocalVector>(obj, duration);
    if (tween) tween->to(to);
    return tween;
}

// The member bodies are in this file alone, so another Property needs its own line here to link.
template class TweenLocalVector<LocalEulerAngles>;
template class TweenLocalVector<LocalScale>;

}  // namespace platform
