/*
 * Sets up the platform from the host's services, drives one frame per Tick and takes everything
 * down in a fixed order. The constructor also fills the static state behind Time, Input, Screen,
 * Random and DateTime, so game code can use those without holding the application. Settings are
 * committed from frames, pauses and the quit through one function, which keeps the failure counts.
 */
#include "platform/core/Application.h"

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/RandomSource.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LocalPurchaseService.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/net/MainLoopQueue.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"
#include "platform/storage/SettingsStore.h"

namespace platform {
namespace {
Application* g_current = nullptr;
}

Application::Application(ApplicationServices services) : m_services(std::move(services)) {
    // Checked before any static state is touched, so a refused construction leaves the current
    // application in place.
    if (!m_services.mainLoop || !m_services.settings || !m_services.resources || !m_services.device ||
        !m_services.http || !m_services.random || !m_services.clock)
        throw std::invalid_argument("Application needs every service");
    if (!m_services.analytics) m_services.analytics = std::make_unique<RecordingAnalyticsService>();
    // The fallback is given the main loop by reference, hence the null check above and its release
    // before the loop in the destructor. Its clock is a callback read at call time, so building it
    // ahead of Time::Reset is fine.
    if (!m_services.rewardedVideo)
        m_services.rewardedVideo = std::make_unique<LocalRewardedVideoService>(
            *m_services.mainLoop, [] { return Time::realtimeExact(); });
    if (!m_services.purchase)
        m_services.purchase = std::make_unique<LocalPurchaseService>(*m_services.mainLoop,
                                                                     [] { return Time::realtimeExact(); });
    g_current = this;
    Time::Reset();
    Input::Reset();
    Screen::Set(m_services.device->screenWidth(), m_services.device->screenHeight(),
                m_services.device->safeArea());
    Random::SetSource(m_services.random);
    DateTime::SetClock(m_services.clock);
    // Each of these takes a reference to the one before; the destructor releases them in reverse.
    m_scheduler = std::make_unique<Scheduler>();
    m_world = std::make_unique<World>(*m_scheduler);
    m_scenes = std::make_unique<SceneLoader>(*m_world);
}

Application::~Application() {
    Quit();
    // The systems go while the world and scheduler still exist.
    m_systems.clear();
    m_scenes.reset();
    m_world.reset();
    m_scheduler.reset();
    m_services.http.reset();  // its worker may still post to the queue until it stops
    m_services.rewardedVideo.reset();
    m_services.purchase.reset();
    m_services.mainLoop.reset();
    Random::SetSource(nullptr);
    DateTime::SetClock(nullptr);
    // A newer application may have taken over, and then it stays current.
    if (g_current == this) g_current = nullptr;
}

Application& Application::current() {
    // Needs a living application; code that may run without one uses currentOrNull.
    return *g_current;
}
Application* Application::currentOrNull() {
    return g_current;
}

void Application::Start(std::string_view firstScene) {
    m_world->SwitchScene(firstScene);
}

void Application::Tick(double realSeconds) {
    if (m_quit) return;
    // Time and input come before Drain, so queued callbacks run inside the new frame and ahead of
    // its systems and updates.
    Time::BeginFrame(realSeconds);
    Input::SampleFrame();
    m_services.mainLoop->Drain();
    // By index: a system's first use inside a stage (a click making the first sound) adds to the list.
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].system->AfterInput();

    m_world->RunPendingStarts();
    m_world->RunUpdates();
    m_scheduler->ResumeFrameWaits();
    m_scheduler->ResumeTimeWaits();
    m_scheduler->RunDueInvokes();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].system->Animate();
    m_world->RunLateUpdates();
    m_scheduler->ResumeEndOfFrameWaits();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].system->EndOfFrame();

    m_world->RunDeferredDestroys();
    CommitSettings();
    m_scenes->EndOfFrame();
    m_world->ReleaseDestroyed();
    // Read only here, so a request made in mid-frame lets the frame finish first.
    if (m_flags.quitRequested) Quit();
}

void Application::Pause(bool paused) {
    m_world->BroadcastPause(paused);
    CommitSettings();
}

void Application::Quit() {
    if (m_quit) return;
    // Set before the world is told, so a Quit call made from its handlers returns at once.
    m_quit = true;
    m_world->Quit();
    CommitSettings();
}

void Application::CommitSettings() {
    SettingsStore& settings = *m_services.settings;
    if (settings.Commit()) {
        m_failedCommitsInARow = 0;
        return;
    }
    // A success resets the run but not the total: fail, fail, success, fail leaves 1 in a row and
    // 3 in all. Both are raised before the listener runs, so it sees current numbers.
    ++m_failedCommitsInARow;
    ++m_failedCommits;
    if (m_onCommitFailure) m_onCommitFailure(settings.commitFailure());
}

}  // namespace platform
