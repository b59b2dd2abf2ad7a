#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/net/RewardedVideoService.h"

namespace Tollbrook {

// The one way the screens show a rewarded video. Loads a video when none is ready, shows it, turns the
// service's events into one answer and calls the caller back exactly once, 0.1 s of game time after the
// deciding event (at once with false when the device is offline). Each answer goes to analytics with the
// caller's placement name; after it the next video is loaded in advance. Kept across scene loads.
class AdvertisementManager : public UI_Singleton<AdvertisementManager> {
public:
    static constexpr std::string_view kTypeName = "AdvertisementManager";
    // Build settings issued by the ads network for the game's rewarded-video unit.
    static constexpr std::string_view AD_APP_ID = "kettlewood-local-app";
    static constexpr std::string_view AD_UNIT_ID = "kettlewood-local-rewarded";
    // A failed advance load is retried after this, doubling up to the cap; any load resets it.
    static constexpr float ADVANCE_RETRY_FIRST_DELAY = 2.0f;
    static constexpr float ADVANCE_RETRY_MAX_DELAY = 64.0f;

    AdvertisementManager();

    // `finishedCallback` (may be empty) hears true only when the viewer earned the reward.
    void ShowRewardBasedVideo(std::function<void(bool)> finishedCallback, std::string analyticsName);

    // Delayed calls by name.
    void InvokeRewardCallback();
    void _cacheRequestRewardBasedVideo();

    void RequestRewardBasedVideo();
    void _showRewardBasedVideo();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(std::string_view message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(std::string_view type, double amount);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    static std::string GetDeviceID();
    // Lower-case hex MD5 of the text's UTF-8 bytes.
    static std::string Md5Sum(std::string_view strToEncrypt);

    bool isShowRewardVideoRequest() const { return m_isShowRewardVideoRequest; }
    bool isResultRewardVideo() const { return m_isResultRewardVideo; }
    const std::string& analyticsName() const { return m_analyticsName; }
    // A request is open: from its start to the delivery of its answer.
    bool isWaiting() const { return m_waiting; }
    float advanceRetryDelay() const { return m_advanceRetryDelay; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVideoEvent(const platform::VideoEvent& e);
    // Settles the current request's answer and schedules its delivery.
    void Answer(bool success);
    void ShowIndicator();
    void HideIndicator();

    platform::RewardedVideoService* rewardBasedVideo = nullptr;
    std::function<void(bool)> m_rewardBasedVideoFinishedCallback;
    bool m_isShowRewardVideoRequest = true;
    bool m_isResultRewardVideo = false;
    std::string m_analyticsName;
    bool m_rewardSuccess = false;

    bool m_waiting = false;
    bool m_answerScheduled = false;
    // The current request's video was shown, so its rewarded and closed events count.
    bool m_shownForRequest = false;
    // A shown video has not closed yet; its close releases the busy indicator.
    bool m_videoOnScreen = false;
    bool m_indicatorShown = false;
    bool m_advanceLoading = false;
    float m_advanceRetryDelay = ADVANCE_RETRY_FIRST_DELAY;
};

}  // namespace Tollbrook
