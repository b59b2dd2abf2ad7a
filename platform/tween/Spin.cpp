#include "platform/tween/Spin.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

void Spin::Update() {
    const float dt = m_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    Vector3 e = transform()->localEulerAngles();
    // Kept within one turn so a long spin does not lose precision.
    e.z = std::fmod(e.z + m_degreesPerSecond * dt, 360.0f);
    transform()->localEulerAngles(e);
}

}  // namespace platform
