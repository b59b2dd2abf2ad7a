/*
 * Builds an application out of test services and drives it frame by frame from the test. The
 * constructor hands the services to the application but keeps plain pointers to the fakes, through
 * which a test scripts input and reads results. Time moves only when frames are stepped, and each
 * frame advances the fixed clock and the application by the same amount. The pointer and back
 * helpers queue input first and then run the frames that consume it.
 */
#include "platform/testing/TestApplication.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/base/DateTime.h"
#include "platform/base/FixedClock.h"
#include "platform/base/Log.h"
#include "platform/base/ScriptedRandom.h"
#include "platform/base/SeededRandom.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/net/MainLoopQueue.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemorySettingsStore.h"

namespace platform {

TestApplication::TestApplication(TestOptions options) {
    Log::echo(std::getenv("KW_TEST_LOG") != nullptr);
    Log::enabled(true);
    Log::ClearLines();

    std::filesystem::path content = options.contentRoot;
    // An explicit root wins, then KW_CONTENT_ROOT if it names an existing directory, then a folder
    // inside the temporary data folder.
    if (content.empty()) {
        const char* env = std::getenv("KW_CONTENT_ROOT");
        if (env && std::filesystem::is_directory(env))
            content = env;
        else
            content = dataFolder() / "content";
    }
    std::filesystem::create_directories(content);

    ApplicationServices s;
    // Made first, because the HTTP client and the video service below are both given a reference
    // to it.
    s.mainLoop = std::make_unique<MainLoopQueue>();
    auto settings = std::make_unique<MemorySettingsStore>();
    // The application will own the store; this pointer, like the others taken below, is valid only
    // while m_app lives.
    m_settings = settings.get();
    s.settings = std::move(settings);
    s.resources = std::make_unique<Resources>(content);
    s.device = std::make_unique<Device>(dataFolder());
    if (options.realHttp) {
        CurlHttpOptions curl;
        // A proxy set in the developer's environment could otherwise catch requests meant for a
        // server on this machine.
        curl.useEnvironmentProxy = false;
        s.http = std::make_unique<CurlHttpClient>(*s.mainLoop, curl);
    } else {
        auto http = std::make_unique<FakeHttpClient>(*s.mainLoop);
        // Set only for the fake, so a null m_http is how http() knows the real client is in use.
        m_http = http.get();
        s.http = std::move(http);
    }
    if (options.scriptedRandom) {
        auto r = std::make_shared<ScriptedRandom>();
        m_scripted = r.get();
        s.random = std::move(r);
    } else {
        s.random = std::make_shared<SeededRandom>(options.seed);
    }
    // A fixed local date so calendar tests are repeatable: 2026-03-14 09:00:00.
    auto clock = std::make_shared<FixedClock>(DateTime(2026, 3, 14, 9, 0, 0));
    m_clock = clock.get();
    s.clock = std::move(clock);
    auto analytics = std::make_unique<RecordingAnalyticsService>();
    m_analytics = analytics.get();
    s.analytics = std::move(analytics);
    auto video =
        std::make_unique<LocalRewardedVideoService>(*s.mainLoop, [] { return Time::realtimeExact(); });
    m_video = video.get();
    s.rewardedVideo = std::move(video);
    m_app = std::make_unique<Application>(std::move(s));
}

// The application goes first: its services may still write into the data folder as they close.
TestApplication::~TestApplication() {
    m_app.reset();
}

FakeHttpClient& TestApplication::http() {
    if (!m_http)
        throw std::logic_error("TestApplication: http() is the fake, which TestOptions::realHttp replaces");
    return *m_http;
}

HttpClient& TestApplication::httpClient() {
    return m_app->http();
}

ScriptedRandom& TestApplication::random() {
    if (!m_scripted) throw std::logic_error("TestApplication: random() needs TestOptions::scriptedRandom");
    return *m_scripted;
}

void TestApplication::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the tick, so code run in a frame already sees that frame's time.
        m_clock->AdvanceSeconds(kStep);
        m_app->Tick(kStep);
    }
}

void TestApplication::RunFor(double seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames, and 31.599 is cut to 31. Adding 0.999
    // instead of 1 keeps an exact 0.5 s at 30 frames rather than 31.
    const int frames = static_cast<int>(seconds / kStep + 0.999);
    Step(frames < 1 ? 1 : frames);
}

void TestApplication::Tap(Vector2 screen) {
    Input::QueueTap(screen);
    Step(2);
}

// Queues the whole gesture first, then runs it. Fewer than 1 moving frame counts as 1 and a
// negative hold as 0.
void TestApplication::Drag(Vector2 from, Vector2 to, int frames, int hold) {
    if (frames < 1) frames = 1;
    if (hold < 0) hold = 0;
    Input::Queue({Input::Step::Pointer::Down, from, false, true});
    for (int i = 1; i <= frames; ++i) {
        // Runs from 1 / frames up to exactly 1, so the last moving step lands on `to`.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Input::Queue({Input::Step::Pointer::Held, from + (to - from) * t, false, true});
    }
    for (int i = 0; i < hold; ++i) Input::Queue({Input::Step::Pointer::Held, to, false, true});
    Input::Queue({Input::Step::Pointer::Up, to, false, true});
    // The extra 2 are the down and up steps; the defaults give 10 + 0 + 2 = 12 frames.
    Step(frames + hold + 2);
}

Vector2 TestApplication::ScreenOf(Vector3 world, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) throw std::logic_error("no main camera to aim through");
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Checks the root itself, then each child's whole subtree in order, so with duplicate names the
// first one met is returned.
Transform* TestApplication::FindNamed(Transform& root, std::string_view name) {
    if (root.sceneObject()->name() == name) return &root;
    for (Transform* child : root.children())
        if (Transform* found = FindNamed(*child, name)) return found;
    return nullptr;
}

void TestApplication::TapNamed(Transform& root, std::string_view name) {
    Transform* found = FindNamed(root, name);
    if (!found)
        throw std::invalid_argument("no \"" + std::string(name) + "\" under \"" + root.sceneObject()->name() +
                                    "\"");
    // Aims through the UI camera, unlike TapWorld, which uses the main one.
    Tap(ScreenOf(found->position(), Camera::ui()));
}

void TestApplication::PressBack() {
    Input::QueueBack();
    Step();
}

}  // namespace platform
