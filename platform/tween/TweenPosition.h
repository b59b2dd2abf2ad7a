#pragma once

#include "platform/base/Vector.h"
#include "platform/tween/UITweener.h"

namespace platform {

// Moves its object from `from` to `to`, in its parent's space or, with `worldSpace`, in world space.
class TweenPosition : public UITweener {
public:
    TweenPosition() = default;

    Vector3 from() const { return m_from; }
    void from(Vector3 v) { m_from = v; }
    Vector3 to() const { return m_to; }
    void to(Vector3 v) { m_to = v; }
    // Changing it does not convert `from` and `to`; set them in the space chosen.
    bool worldSpace() const { return m_worldSpace; }
    void worldSpace(bool on) { m_worldSpace = on; }

    // The position in the tween's space.
    Vector3 value() const;
    void value(Vector3 v);

    void SetStartToCurrentValue() override { m_from = value(); }
    void SetEndToCurrentValue() override { m_to = value(); }

    // Plays once from the current position to `to` (see UITweener::Begin).
    static TweenPosition* Begin(SceneObject* obj, float duration, Vector3 to, bool worldSpace = false);

protected:
    void OnUpdate(float v, bool isFinished) override;

private:
    Vector3 m_from;
    Vector3 m_to;
    bool m_worldSpace = false;
};

}  // namespace platform
