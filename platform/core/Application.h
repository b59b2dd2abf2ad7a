#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"
#include "platform/net/AnalyticsService.h"
#include "platform/net/PurchaseService.h"
#include "platform/net/RewardedVideoService.h"

namespace platform {

class SettingsStore;
class Resources;
class Device;
class HttpClient;
class MainLoopQueue;
class RandomSource;
class Clock;

// The outside world as the host chose it: real services for the game, fakes for tests.
struct ApplicationServices {
    // Made first, since the outside services answer through it.
    std::unique_ptr<MainLoopQueue> mainLoop;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Device> device;
    std::unique_ptr<HttpClient> http;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<Clock> clock;
    // Optional: without one the application keeps events in memory (RecordingAnalyticsService).
    std::unique_ptr<AnalyticsService> analytics;
    // Optional: without one the application plays local videos (LocalRewardedVideoService).
    std::unique_ptr<RewardedVideoService> rewardedVideo;
    // Optional: without one the application approves test purchases (LocalPurchaseService).
    std::unique_ptr<PurchaseService> purchase;
};

// Application-wide settings the game sets and the host honours (recorded for tests).
struct ApplicationFlags {
    int targetFrameRate = -1;
    bool neverSleep = false;
    bool quitRequested = false;
};

// Owns the scenes, time, input, scheduling and services, and runs one frame per Tick.
class Application {
public:
    explicit Application(ApplicationServices services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& current();
    static Application* currentOrNull();

    World& world() { return *m_world; }
    Scheduler& scheduler() { return *m_scheduler; }
    SceneLoader& scenes() { return *m_scenes; }
    MainLoopQueue& mainLoop() { return *m_services.mainLoop; }
    SettingsStore& settings() { return *m_services.settings; }
    Resources& resources() { return *m_services.resources; }
    Device& device() { return *m_services.device; }
    HttpClient& http() { return *m_services.http; }
    AnalyticsService& analytics() { return *m_services.analytics; }
    RewardedVideoService& rewardedVideo() { return *m_services.rewardedVideo; }
    PurchaseService& purchase() { return *m_services.purchase; }
    RandomSource& random() { return *m_services.random; }
    ApplicationFlags& flags() { return m_flags; }

    // The frame systems, made on first use and kept for the application's life.
    template <class T>
    T& System() {
        for (auto& s : m_systems)
            if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        m_systems.push_back({std::type_index(typeid(T)), std::move(owned)});
        return ref;
    }

    // Builds the first scene at once (its Starts run in the first frame).
    void Start(std::string_view firstScene);
    // One frame: input, starts, updates, routines, delayed calls, animation, late updates, end-of-frame
    // waits, deferred destroys, settings commit, scene switch.
    void Tick(double realSeconds);
    void Pause(bool paused);
    // Sends the quit notice, destroys every object and commits the settings.
    void Quit();
    bool quit() const { return m_quit; }

    // The result of the latest settings commit (end of frame, pause or quit). Failed changes stay
    // pending and go with the next commit; the host tells the player and, after a failed quit commit,
    // stops with an error.
    bool lastCommitFailed() const { return m_failedCommitsInARow > 0; }
    int failedCommitsInARow() const { return m_failedCommitsInARow; }
    int failedCommits() const { return m_failedCommits; }
    // Called after each failed commit with the store's reason; the host says it once.
    void onCommitFailure(std::function<void(std::string_view reason)> listener) {
        m_onCommitFailure = std::move(listener);
    }

private:
    void CommitSettings();

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<FrameSystem> system;
    };

    ApplicationServices m_services;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<World> m_world;
    std::unique_ptr<SceneLoader> m_scenes;
    std::vector<SystemEntry> m_systems;
    ApplicationFlags m_flags;
    bool m_quit = false;
    int m_failedCommitsInARow = 0;
    int m_failedCommits = 0;
    std::function<void(std::string_view)> m_onCommitFailure;
};

}  // namespace platform
