#pragma once

#include <functional>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

namespace platform {

class SceneObject;

// Moves a panel's local position toward a target on real time, closing 1 - e^(-strength * dt) of the
// distance each frame; within 0.01 units it lands on the target, disables itself and calls onFinished
// once. The panel's clip offset moves the other way, as for any scroll.
class SpringPanel : public Behaviour {
public:
    static constexpr float kDefaultStrength = 13.0f;

    SpringPanel() = default;

    Vector3 target() const { return m_target; }
    void target(Vector3 t) { m_target = t; }
    float strength() const { return m_strength; }
    void strength(float s) { m_strength = s; }
    std::function<void()> onFinished;

    // Starts (or restarts) the spring on the panel object, added when missing; clears onFinished, so the
    // caller sets it after this call.
    static SpringPanel* Begin(SceneObject& panelObject, Vector3 target, float strength = kDefaultStrength);

protected:
    void Update() override;

private:
    Vector3 m_target;
    float m_strength = kDefaultStrength;
};

}  // namespace platform
