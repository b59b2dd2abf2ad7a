#pragma once

#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/UITweener.h"

namespace platform {

// Moves its object between the poses of two other transforms: world position, rotation about z in world
// space (x and y as local angles) and local scale. With no `from` it starts at the pose its object has
// when the tween first samples after a reset; with no `to` it writes nothing.
class TweenTransform : public UITweener {
public:
    TweenTransform() = default;

    const Ref<Transform>& from() const { return m_from; }
    void from(Ref<Transform> t) { m_from = std::move(t); }
    const Ref<Transform>& to() const { return m_to; }
    void to(Ref<Transform> t) { m_to = std::move(t); }

    // Forgets `from` and starts from the object's pose now.
    void SetStartToCurrentValue() override;
    // The end is a transform of its own, which this tween cannot make: nothing to do.
    void SetEndToCurrentValue() override {}

    // Plays once from the object's current pose to `to`'s.
    static TweenTransform* Begin(SceneObject* obj, float duration, Ref<Transform> to);
    // Plays once from `from`'s pose to `to`'s.
    static TweenTransform* Begin(SceneObject* obj, float duration, Ref<Transform> from, Ref<Transform> to);

protected:
    void OnUpdate(float v, bool isFinished) override;
    void OnReset() override { m_hasStartPose = false; }

private:
    struct Pose {
        Vector3 position;
        Vector3 euler;  // x and y local, z in world space
        Vector3 scale;
    };
    static Pose PoseOf(const Transform& t);
    void CaptureStartPose();

    Ref<Transform> m_from;
    Ref<Transform> m_to;
    Pose m_startPose;
    bool m_hasStartPose = false;
};

}  // namespace platform
