#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/Vector.h"
#include "platform/core/Application.h"
#include "platform/testing/TempFolder.h"

namespace platform {

class Camera;
class FakeHttpClient;
class Transform;
class MemorySettingsStore;
class ScriptedRandom;
class SeededRandom;
class FixedClock;
class RecordingAnalyticsService;
class LocalRewardedVideoService;

struct TestOptions {
    // Content root; empty takes $KW_CONTENT_ROOT, else an empty temporary folder.
    std::filesystem::path contentRoot;
    uint64_t seed = 1;
    // Draws come from a script the test fills (see `random()`) instead of a seeded source.
    bool scriptedRandom = false;
    // HTTP goes out through libcurl (never through a proxy) instead of the scripted fake, for tests that
    // talk to a LocalHttpServer; `http()` is then unavailable and `httpClient()` is the real client.
    bool realHttp = false;
};

// An application for tests: in-memory settings, a fixed step of 1/60 s, a fixed clock, a seeded or
// scripted random source, the recording HTTP fake, a temporary data folder, and input helpers that act
// as a person would.
class TestApplication {
public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit TestApplication(TestOptions options = {});
    ~TestApplication();
    TestApplication(const TestApplication&) = delete;
    TestApplication& operator=(const TestApplication&) = delete;

    Application& app() { return *m_app; }
    MemorySettingsStore& settings() { return *m_settings; }
    // The scripted fake; throws std::logic_error under TestOptions::realHttp.
    FakeHttpClient& http();
    // Whichever client the application uses.
    HttpClient& httpClient();
    FixedClock& clock() { return *m_clock; }
    // Every analytics event the game sent, in order.
    RecordingAnalyticsService& analytics() { return *m_analytics; }
    // The rewarded video, local and scriptable (`Script` the outcome of each load).
    LocalRewardedVideoService& video() { return *m_video; }
    // Only with `scriptedRandom`.
    ScriptedRandom& random();
    const std::filesystem::path& dataFolder() const { return m_dataFolder.path(); }

    void Step(int frames = 1);
    // Runs whole frames until at least `seconds` of real time have passed.
    void RunFor(double seconds);
    // Runs frames until `done` holds, at most `maxFrames`; returns whether it held.
    template <class F>
    bool RunUntil(F done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // RunUntil with a short real pause after each frame, so the replies of a real local server can arrive;
    // bounded, so a request that never answers fails the test instead of hanging it.
    template <class F>
    bool RunUntilAnswered(F done, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Pointer down on one frame, up on the next (runs both frames).
    void Tap(Vector2 screen);
    // Down at `from`, moved over `frames` frames, held still at `to` for `hold` more frames, up there
    // (runs every frame of it).
    void Drag(Vector2 from, Vector2 to, int frames = 10, int hold = 0);

    // The screen point of a world point under `camera`, the main camera when null.
    static Vector2 ScreenOf(Vector3 world, const Camera* camera = nullptr);
    // Tap and Drag at world points under the main camera. The drag's default is a player's: eight moving
    // frames and one held still at the end, since a dragged object follows only a held pointer.
    void TapWorld(Vector3 world) { Tap(ScreenOf(world)); }
    void DragWorld(Vector3 from, Vector3 to, int frames = 8, int hold = 1) {
        Drag(ScreenOf(from), ScreenOf(to), frames, hold);
    }
    // The object named `name` at or below `root` (depth first), or null.
    static Transform* FindNamed(Transform& root, std::string_view name);
    // Taps the object named `name` at or below `root` (a popup's button) under the UI camera; throws
    // std::invalid_argument naming it when there is none.
    void TapNamed(Transform& root, std::string_view name);
    void PressBack();

private:
    TempFolder m_dataFolder{"kettlewood-test"};
    MemorySettingsStore* m_settings = nullptr;
    FakeHttpClient* m_http = nullptr;
    FixedClock* m_clock = nullptr;
    RecordingAnalyticsService* m_analytics = nullptr;
    LocalRewardedVideoService* m_video = nullptr;
    ScriptedRandom* m_scripted = nullptr;
    std::unique_ptr<Application> m_app;
};

}  // namespace platform
