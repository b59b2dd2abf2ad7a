#pragma once

#include "platform/base/Vector.h"
#include "platform/tween/UITweener.h"

namespace platform {

class Transform;

// A transform's local vector, as a TweenLocalVector parameter.
struct LocalEulerAngles {
    static Vector3 Get(const Transform& transform);
    static void Set(Transform& transform, Vector3 v);
};
struct LocalScale {
    static Vector3 Get(const Transform& transform);
    static void Set(Transform& transform, Vector3 v);
};

// Moves one local vector of its object's transform from `from` to `to`, each axis lerped on its own, so
// both ends land exactly (and angles from 0 to 720 turn twice rather than the short way).
template <class Property>
class TweenLocalVector : public UITweener {
public:
    TweenLocalVector() = default;

    Vector3 from() const { return m_from; }
    void from(Vector3 v) { m_from = v; }
    Vector3 to() const { return m_to; }
    void to(Vector3 v) { m_to = v; }

    // The vector as the tween writes it.
    Vector3 value() const;
    void value(Vector3 v);

    void SetStartToCurrentValue() override { m_from = value(); }
    void SetEndToCurrentValue() override { m_to = value(); }

    // Plays once from the current vector to `to` (see UITweener::Begin).
    static TweenLocalVector* Begin(SceneObject* obj, float duration, Vector3 to);

protected:
    void OnUpdate(float v, bool isFinished) override;

private:
    Vector3 m_from;
    Vector3 m_to;
};

extern template class TweenLocalVector<LocalEulerAngles>;
extern template class TweenLocalVector<LocalScale>;

}  // namespace platform
