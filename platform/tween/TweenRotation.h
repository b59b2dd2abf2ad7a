#pragma once

#include "platform/base/Vector.h"
#include "platform/tween/UITweener.h"

namespace platform {

// Turns its object's local Euler angles (degrees) from `from` to `to`, each axis lerped on its own, so 0 to
// 720 turns twice and both ends land exactly.
class TweenRotation : public UITweener {
public:
    TweenRotation() = default;

    Vector3 from() const { return m_from; }
    void from(Vector3 v) { m_from = v; }
    Vector3 to() const { return m_to; }
    void to(Vector3 v) { m_to = v; }

    // The local Euler angles as the tween writes it.
    Vector3 value() const;
    void value(Vector3 v);

    void SetStartToCurrentValue() override { m_from = value(); }
    void SetEndToCurrentValue() override { m_to = value(); }

    // Plays once from the current local Euler angles to `to` (see UITweener::Begin).
    static TweenRotation* Begin(SceneObject* obj, float duration, Vector3 to);

protected:
    void OnUpdate(float v, bool isFinished) override;

private:
    Vector3 m_from;
    Vector3 m_to;
};

}  // namespace platform
