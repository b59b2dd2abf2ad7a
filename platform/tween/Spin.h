#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Turns its object about z at a steady speed while enabled, on game time (so a pause stops it) unless
// `ignoreTimeScale`.
class Spin : public Behaviour {
public:
    Spin() = default;

    float degreesPerSecond() const { return m_degreesPerSecond; }
    void degreesPerSecond(float d) { m_degreesPerSecond = d; }
    bool ignoreTimeScale() const { return m_ignoreTimeScale; }
    void ignoreTimeScale(bool on) { m_ignoreTimeScale = on; }

protected:
    void Update() override;

private:
    float m_degreesPerSecond = 360;
    bool m_ignoreTimeScale = false;
};

}  // namespace platform
