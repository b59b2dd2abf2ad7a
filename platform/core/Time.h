#pragma once

#include <cstdint>

namespace platform {

// Frame time. Scaled values follow `timeScale` (0 while a shift is paused); unscaled values do not.
class Time {
public:
    static float deltaTime() { return static_cast<float>(s_state.deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s_state.unscaledDeltaTime); }
    static float time() { return static_cast<float>(s_state.time); }
    static float unscaledTime() { return static_cast<float>(s_state.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_state.realtime); }
    static float timeScale() { return s_state.timeScale; }
    // The first change registers a reset of the scale (alone) with ProcessState.
    static void timeScale(float scale);
    static int frameCount() { return s_state.frameCount; }

    // Double-precision clocks for schedulers, so long sessions keep sub-frame accuracy.
    static double timeExact() { return s_state.time; }
    static double realtimeExact() { return s_state.realtime; }

    // Host side: advances one frame by `realSeconds`.
    static void BeginFrame(double realSeconds);
    static void Reset();

private:
    static void ResetTimeScale() { s_state.timeScale = 1; }

    struct State {
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        double realtime = 0;
        float timeScale = 1;
        int frameCount = 0;
    };
    static State s_state;
};

}  // namespace platform
