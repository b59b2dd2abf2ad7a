/*
 * Plays out ad loads and shows as timed events. Load picks a scripted or default outcome and
 * queues its answer through Schedule; Deliver later marks the video loaded and calls the listener.
 * Show then uses up that loaded video and queues its opening, reward and close events according to
 * the outcome stored with it. Initialize has to come before Load, and Show has an effect only
 * after a "loaded" was delivered.
 */
#include "platform/net/LocalRewardedVideoService.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

VideoEvent Event(VideoEventType type) {
    VideoEvent e;
    e.type = type;
    return e;
}

}  // namespace

LocalRewardedVideoService::LocalRewardedVideoService(MainLoopQueue& mainLoop, RealClock realClock,
                                                     LocalVideoOptions options)
    : m_realClock(std::move(realClock)),
      m_options(std::move(options)),
      m_events(
          mainLoop, m_realClock, [this](Pending& p) { Deliver(p); }, 8) {}

LocalRewardedVideoService::~LocalRewardedVideoService() = default;

void LocalRewardedVideoService::Initialize(std::string appId) {
    m_appId = std::move(appId);
    m_initialized = true;
}

void LocalRewardedVideoService::SetPauseOnBackground(bool pause) {
    m_pauseOnBackground = pause;
}

void LocalRewardedVideoService::SetListener(VideoListener listener) {
    m_listener = std::move(listener);
}

void LocalRewardedVideoService::Load(std::string adUnitId, VideoRequest request) {
    ++m_loadCount;
    m_lastAdUnitId = std::move(adUnitId);
    m_lastRequest = std::move(request);
    // Returns before the script is read, so a load made too early uses up no scripted outcome.
    if (!m_initialized) {
        Fail(0, "not initialised");
        return;
    }
    ScriptedVideo video;
    if (!m_script.empty()) {
        video = std::move(m_script.front());
        m_script.pop_front();
    }
    const double wait = std::max(0.0, m_options.loadSeconds);
    switch (video.outcome) {
        case VideoOutcome::NoFill:
            Fail(wait, "no fill");
            return;
        case VideoOutcome::LoadFailed:
            Fail(wait, "internal error");
            return;
        case VideoOutcome::Offline:
            Fail(0, "network unreachable");
            return;
        // With loadSeconds 1.0 and lateSeconds 0.5 the failure is due at 1.0 and the "loaded" at
        // 1.5. The video that then becomes ready is a default one, so showing it rewards normally.
        case VideoOutcome::LateLoaded:
            Fail(wait, "timed out");
            Schedule(wait + std::max(0.0, m_options.lateSeconds), Event(VideoEventType::Loaded), true,
                     ScriptedVideo{});
            return;
        case VideoOutcome::Rewarded:
        case VideoOutcome::ClosedWithoutReward:
        case VideoOutcome::RewardedAfterClosed:
            Schedule(wait, Event(VideoEventType::Loaded), true, std::move(video));
            return;
    }
}

void LocalRewardedVideoService::Show() {
    if (!m_loaded) return;
    // Cleared at once, so a second Show needs another delivered "loaded" first.
    m_loaded = false;
    ++m_showCount;
    const double length = std::max(0.0, m_options.videoSeconds);
    Schedule(0, Event(VideoEventType::Opening));
    Schedule(0, Event(VideoEventType::Started));
    VideoEvent rewarded = Event(VideoEventType::Rewarded);
    rewarded.rewardType = m_loadedVideo.rewardType;
    rewarded.rewardAmount = m_loadedVideo.rewardAmount;
    switch (m_loadedVideo.outcome) {
        // With videoSeconds 3.0 and lateSeconds 0.5, Closed is due at 3.0 and Rewarded at 3.5, so
        // a listener has to cope with a reward after the close.
        case VideoOutcome::RewardedAfterClosed:
            Schedule(length, Event(VideoEventType::Closed));
            Schedule(length + std::max(0.0, m_options.lateSeconds), std::move(rewarded));
            break;
        case VideoOutcome::ClosedWithoutReward:
            Schedule(length, Event(VideoEventType::Closed));
            break;
        // Both events get the same delay; the reward is added ahead of the close.
        default:
            Schedule(length, std::move(rewarded));
            Schedule(length, Event(VideoEventType::Closed));
            break;
    }
}

void LocalRewardedVideoService::Fail(double afterSeconds, std::string message) {
    VideoEvent event = Event(VideoEventType::FailedToLoad);
    event.message = std::move(message);
    Schedule(afterSeconds, std::move(event));
}

void LocalRewardedVideoService::Schedule(double afterSeconds, VideoEvent event, bool makesLoaded,
                                         ScriptedVideo video) {
    m_events.Add(afterSeconds, {std::move(event), makesLoaded, std::move(video)});
}

void LocalRewardedVideoService::Deliver(Pending& p) {
    // State changes before the listener runs, so a listener may call Show straight from the Loaded
    // event.
    if (p.makesLoaded) {
        m_loaded = true;
        m_loadedVideo = std::move(p.video);
    }
    if (m_listener) m_listener(p.event);
}

}  // namespace platform
