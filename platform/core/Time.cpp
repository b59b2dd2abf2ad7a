/*
 * Advances the shared frame clocks: BeginFrame adds each frame's real seconds unscaled to two
 * clocks and scaled to a third.
 */
#include "platform/core/Time.h"

#include "platform/base/ProcessState.h"

namespace platform {

Time::State Time::s_state;

void Time::timeScale(float scale) {
    // A function-local static is initialised once, so later calls do not register again.
    static const bool registered = (ProcessState::Register(&ResetTimeScale), true);
    (void)registered;
    s_state.timeScale = scale < 0 ? 0 : scale;
}

void Time::BeginFrame(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    s_state.unscaledDeltaTime = realSeconds;
    // At scale 0.5, a 0.02 s frame adds 0.01 s.
    s_state.deltaTime = realSeconds * static_cast<double>(s_state.timeScale);
    s_state.time += s_state.deltaTime;
    s_state.unscaledTime += realSeconds;
    s_state.realtime += realSeconds;
    ++s_state.frameCount;
}

void Time::Reset() {
    s_state = State{};
}

}  // namespace platform
