/*
 * Blends the object between a start pose and the pose of `to`. Both transforms are read again on
 * each update, so the tween follows them if they move, whereas a start taken from the object
 * itself is captured once and held.
 */
#include "platform/tween/TweenTransform.h"

namespace platform {

TweenTransform::Pose TweenTransform::PoseOf(const Transform& t) {
    const Vector3 local = t.localEulerAngles();
    return {t.position(), {local.x, local.y, t.worldRotationZ()}, t.localScale()};
}

void TweenTransform::CaptureStartPose() {
    m_startPose = PoseOf(*transform());
    m_hasStartPose = true;
}

void TweenTransform::SetStartToCurrentValue() {
    // OnUpdate prefers m_from to the captured pose, so it has to go.
    m_from.reset();
    CaptureStartPose();
}

void TweenTransform::OnUpdate(float v, bool /*isFinished*/) {
    const Transform* to = m_to.get();
    if (!to) return;
    if (!m_from && !m_hasStartPose) CaptureStartPose();
    const Pose a = m_from ? PoseOf(*m_from) : m_startPose;
    const Pose b = PoseOf(*to);

    Transform* self = transform();
    self->position(Lerp(a.position, b.position, v));
    // The blended z is in world space, so the parent's rotation is taken off: 90 under a parent at
    // 30 is written as 60.
    const float parentZ = self->parent() ? self->parent()->worldRotationZ() : 0.0f;
    const Vector3 euler = Lerp(a.euler, b.euler, v);
    self->localEulerAngles({euler.x, euler.y, euler.z - parentZ});
    self->localScale(Lerp(a.scale, b.scale, v));
}

TweenTransform* TweenTransform::Begin(SceneObject* obj, float duration, Ref<Transform> to) {
    auto* tween = UITweener::Begin<TweenTransform>(obj, duration);
    if (tween) tween->to(std::move(to));
    return tween;
}

TweenTransform* TweenTransform::Begin(SceneObject* obj, float duration, Ref<Transform> from,
                                      Ref<Transform> to) {
    auto* tween = UITweener::Begin<TweenTransform>(obj, duration);
    if (tween) {
        // Given after the base Begin, because SetStartToCurrentValue clears m_from.
        tween->from(std::move(from));
        tween->to(std::move(to));
    }
    return tween;
}

}  // namespace platform
