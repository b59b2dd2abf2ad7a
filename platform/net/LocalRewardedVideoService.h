#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/DueAnswers.h"
#include "platform/net/MainLoopQueue.h"
#include "platform/net/RewardedVideoService.h"

namespace platform {

// What one load (and the show of what it loaded) does.
enum class VideoOutcome {
    // Loads, plays to the end, rewards, closes.
    Rewarded,
    // The network has no video to offer.
    NoFill,
    // The load breaks on the network's side.
    LoadFailed,
    // No connection: the load fails at once.
    Offline,
    // Loads and plays, but the viewer closes it before the reward.
    ClosedWithoutReward,
    // Plays and closes; the reward arrives `lateSeconds` after the close.
    RewardedAfterClosed,
    // The load reports a failure, then "loaded" `lateSeconds` later.
    LateLoaded,
};

struct ScriptedVideo {
    VideoOutcome outcome = VideoOutcome::Rewarded;
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
};

struct LocalVideoOptions {
    // Real seconds from Show to the end of the video.
    double videoSeconds = 3.0;
    // Real seconds from Load to its answer (0: the next frame).
    double loadSeconds = 0.0;
    // How far behind the close a late reward comes, and behind a failure a late "loaded".
    double lateSeconds = 0.5;
    std::string adapterClassName = "LocalRewardedVideoAdapter";
};

// The rewarded video without a network: a load answers after `loadSeconds`, a shown video "plays" for
// `videoSeconds` of real time and rewards. Tests script the outcome of each load instead. Events go
// through the main-loop queue, so they always reach the listener in a later frame than the call that
// caused them; while events are pending the service re-posts itself once per frame to check the clock.
class LocalRewardedVideoService : public RewardedVideoService {
public:
    // Seconds of real time; the application passes its frame clock.
    using RealClock = std::function<double()>;

    LocalRewardedVideoService(MainLoopQueue& mainLoop, RealClock realClock, LocalVideoOptions options = {});
    ~LocalRewardedVideoService() override;
    LocalRewardedVideoService(const LocalRewardedVideoService&) = delete;
    LocalRewardedVideoService& operator=(const LocalRewardedVideoService&) = delete;

    void Initialize(std::string appId) override;
    void SetPauseOnBackground(bool pause) override;
    void SetListener(VideoListener listener) override;
    // Before Initialize the load fails ("not initialised").
    void Load(std::string adUnitId, VideoRequest request) override;
    [[nodiscard]] bool IsLoaded() const override { return m_loaded; }
    // Without a loaded video nothing happens (a real network logs and ignores it too).
    void Show() override;
    [[nodiscard]] std::string AdapterClassName() const override { return m_options.adapterClassName; }

    // Scripted mode: each Load takes the next outcome; with the script empty a load is `Rewarded`.
    void Script(ScriptedVideo next) { m_script.push_back(std::move(next)); }
    void Script(VideoOutcome outcome) { Script(ScriptedVideo{outcome}); }
    std::size_t scriptedCount() const { return m_script.size(); }

    LocalVideoOptions& options() { return m_options; }
    bool initialized() const { return m_initialized; }
    const std::string& appId() const { return m_appId; }
    bool pauseOnBackground() const { return m_pauseOnBackground; }
    int loadCount() const { return m_loadCount; }
    int showCount() const { return m_showCount; }
    const std::string& lastAdUnitId() const { return m_lastAdUnitId; }
    const VideoRequest& lastRequest() const { return m_lastRequest; }
    // Events scheduled and not yet delivered.
    std::size_t pendingEventCount() const { return m_events.size(); }

private:
    struct Pending {
        VideoEvent event;
        // A "loaded" makes the video ready when it is delivered, not when it is scheduled.
        bool makesLoaded = false;
        ScriptedVideo video;
    };

    void Schedule(double afterSeconds, VideoEvent event, bool makesLoaded = false, ScriptedVideo video = {});
    void Fail(double afterSeconds, std::string message);
    void Deliver(Pending& p);

    RealClock m_realClock;
    LocalVideoOptions m_options;
    VideoListener m_listener;
    std::deque<ScriptedVideo> m_script;
    DueAnswers<Pending> m_events;
    bool m_initialized = false;
    bool m_pauseOnBackground = false;
    bool m_loaded = false;
    // What the loaded video does when shown.
    ScriptedVideo m_loadedVideo;
    std::string m_appId;
    std::string m_lastAdUnitId;
    VideoRequest m_lastRequest;
    int m_loadCount = 0;
    int m_showCount = 0;
};

}  // namespace platform
