#pragma once

#include "platform/base/Vector.h"
#include "platform/tween/UITweener.h"

namespace platform {

// Scales its object's local scale from `from` to `to`.
class TweenScale : public UITweener {
public:
    TweenScale() = default;

    Vector3 from() const { return m_from; }
    void from(Vector3 v) { m_from = v; }
    Vector3 to() const { return m_to; }
    void to(Vector3 v) { m_to = v; }

    // The local scale as the tween writes it.
    Vector3 value() const;
    void value(Vector3 v);

    void SetStartToCurrentValue() override { m_from = value(); }
    void SetEndToCurrentValue() override { m_to = value(); }

    // Plays once from the current local scale to `to` (see UITweener::Begin).
    static TweenScale* Begin(SceneObject* obj, float duration, Vector3 to);

protected:
    void OnUpdate(float v, bool isFinished) override;

private:
    Vector3 m_from;
    Vector3 m_to;
};

}  // namespace platform
