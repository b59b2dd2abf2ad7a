#include "progression/AdvertisementManager.h"

#include <algorithm>
#include <utility>

#include "foundation/Log.h"
#include "foundation/Util.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/resources/Device.h"
#include "progression/AnalyticsManager.h"
#include "services/CommonIndicatorManager.h"

namespace Tollbrook {
namespace {

constexpr float kAnswerDelay = 0.1f;

}  // namespace

AdvertisementManager::AdvertisementManager() {
    Method("InvokeRewardCallback", &AdvertisementManager::InvokeRewardCallback);
    Method("_cacheRequestRewardBasedVideo", &AdvertisementManager::_cacheRequestRewardBasedVideo);
}

void AdvertisementManager::Awake() {
    platform::KeepAcrossScenes(sceneObject());
    platform::RewardedVideoService& service = platform::Application::current().rewardedVideo();
    service.SetPauseOnBackground(true);
    service.Initialize(std::string(AD_APP_ID));
    rewardBasedVideo = &service;
    // The facade lives as long as the application, so the listener never outlives it.
    rewardBasedVideo->SetListener([this](const platform::VideoEvent& e) { OnVideoEvent(e); });
}

void AdvertisementManager::OnDestroy() {
    if (rewardBasedVideo) rewardBasedVideo->SetListener(nullptr);
    rewardBasedVideo = nullptr;
    UI_Singleton<AdvertisementManager>::OnDestroy();
}

void AdvertisementManager::OnVideoEvent(const platform::VideoEvent& e) {
    switch (e.type) {
        case platform::VideoEventType::Loaded:
            HandleRewardBasedVideoLoaded();
            break;
        case platform::VideoEventType::FailedToLoad:
            HandleRewardBasedVideoFailedToLoad(e.message);
            break;
        case platform::VideoEventType::Opening:
            HandleRewardBasedVideoOpened();
            break;
        case platform::VideoEventType::Started:
            HandleRewardBasedVideoStarted();
            break;
        case platform::VideoEventType::Rewarded:
            HandleRewardBasedVideoRewarded(e.rewardType, e.rewardAmount);
            break;
        case platform::VideoEventType::Closed:
            HandleRewardBasedVideoClosed();
            break;
        case platform::VideoEventType::LeftApplication:
            HandleRewardBasedVideoLeftApplication();
            break;
    }
}

void AdvertisementManager::ShowRewardBasedVideo(std::function<void(bool)> finishedCallback,
                                                std::string analyticsName) {
    // Another request still open keeps its caller, its placement name and the one answer it is owed.
    if (m_waiting) {
        if (finishedCallback) finishedCallback(false);
        return;
    }
    m_analyticsName = std::move(analyticsName);
    // Offline, or not yet initialised: answered during the call.
    if (!platform::Application::current().device().internetReachable() || !rewardBasedVideo) {
        if (finishedCallback) finishedCallback(false);
        return;
    }
    ShowIndicator();
    m_rewardBasedVideoFinishedCallback = std::move(finishedCallback);
    m_waiting = true;
    m_answerScheduled = false;
    m_shownForRequest = false;
    m_isResultRewardVideo = false;
    CancelInvoke("_cacheRequestRewardBasedVideo");
    if (rewardBasedVideo->IsLoaded()) {
        _showRewardBasedVideo();
        return;
    }
    m_isShowRewardVideoRequest = true;
    // An advance load already on its way serves this request; a second load would only add stray events.
    if (m_advanceLoading) {
        m_advanceLoading = false;
        return;
    }
    RequestRewardBasedVideo();
}

void AdvertisementManager::RequestRewardBasedVideo() {
    if (!rewardBasedVideo) return;
    Log::i("DeviceID : " + GetDeviceID());
    platform::VideoRequest request;
    request.childDirected = false;
    request.extras.emplace_back("color_bg", "9B30FF");
    rewardBasedVideo->Load(std::string(AD_UNIT_ID), std::move(request));
}

void AdvertisementManager::_showRewardBasedVideo() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        m_shownForRequest = true;
        m_videoOnScreen = true;
        rewardBasedVideo->Show();
        return;
    }
    HideIndicator();
    Answer(false);
    Log::i("Reward based video ad is not ready yet");
}

void AdvertisementManager::HandleRewardBasedVideoLoaded() {
    m_advanceRetryDelay = ADVANCE_RETRY_FIRST_DELAY;
    if (m_waiting && m_isShowRewardVideoRequest && !m_answerScheduled) {
        m_isShowRewardVideoRequest = false;
        _showRewardBasedVideo();
        return;
    }
    // An advance load is ready, or a late "loaded" of a request already answered: kept for the next show.
    m_advanceLoading = false;
}

void AdvertisementManager::HandleRewardBasedVideoFailedToLoad(std::string_view message) {
    Log::i("HandleRewardBasedVideoFailedToLoad : " + std::string(message));
    if (m_waiting && m_isShowRewardVideoRequest && !m_answerScheduled) {
        m_isShowRewardVideoRequest = false;
        HideIndicator();
        Answer(false);
        return;
    }
    if (!m_advanceLoading) return;  // a late failure of a request already answered
    // Nobody waits for an advance load: no indicator, no analytics, and a slower retry each time.
    m_advanceLoading = false;
    Invoke("_cacheRequestRewardBasedVideo", m_advanceRetryDelay);
    m_advanceRetryDelay = std::min(m_advanceRetryDelay * 2.0f, ADVANCE_RETRY_MAX_DELAY);
}

void AdvertisementManager::HandleRewardBasedVideoOpened() {}

void AdvertisementManager::HandleRewardBasedVideoStarted() {}

void AdvertisementManager::HandleRewardBasedVideoRewarded(std::string_view type, double amount) {
    (void)type;
    // A reward shortly after the close still counts while the answer is not yet delivered.
    if (!m_waiting || !m_shownForRequest) return;
    m_isResultRewardVideo = true;
    m_rewardSuccess = amount > 0;
    if (!m_answerScheduled) {
        m_answerScheduled = true;
        Invoke("InvokeRewardCallback", kAnswerDelay);
    }
}

void AdvertisementManager::HandleRewardBasedVideoClosed() {
    if (!m_videoOnScreen) return;
    m_videoOnScreen = false;
    HideIndicator();
    if (m_waiting && m_shownForRequest && !m_isResultRewardVideo) Answer(false);
}

void AdvertisementManager::HandleRewardBasedVideoLeftApplication() {}

void AdvertisementManager::Answer(bool success) {
    m_rewardSuccess = success;
    if (m_answerScheduled) return;
    m_answerScheduled = true;
    Invoke("InvokeRewardCallback", kAnswerDelay);
}

void AdvertisementManager::InvokeRewardCallback() {
    // Only a decided answer is delivered; a stray call finds nothing to do.
    if (!m_answerScheduled) return;
    if (rewardBasedVideo && !m_analyticsName.empty())
        AnalyticsManager::Instance()->SendAD(rewardBasedVideo->AdapterClassName(), m_analyticsName,
                                             m_rewardSuccess);
    CancelInvoke("InvokeRewardCallback");
    m_answerScheduled = false;
    m_waiting = false;
    m_shownForRequest = false;
    // Taken out first: the caller may start the next request from inside its callback.
    std::function<void(bool)> callback = std::move(m_rewardBasedVideoFinishedCallback);
    m_rewardBasedVideoFinishedCallback = nullptr;
    if (callback) callback(m_rewardSuccess);
    Invoke("_cacheRequestRewardBasedVideo", kAnswerDelay);
    // The runtime's forced memory collection has no counterpart here.
}

void AdvertisementManager::_cacheRequestRewardBasedVideo() {
    CancelInvoke("_cacheRequestRewardBasedVideo");
    // A new request loads for itself; a ready video or a load on its way needs no other.
    if (!rewardBasedVideo || m_waiting || m_advanceLoading || rewardBasedVideo->IsLoaded()) return;
    m_isShowRewardVideoRequest = false;
    m_advanceLoading = true;
    RequestRewardBasedVideo();
}

void AdvertisementManager::ShowIndicator() {
    if (m_indicatorShown) return;
    m_indicatorShown = true;
    CommonIndicatorManager::Show();
}

// Releases only the count this facade took, so another pending operation keeps its indicator.
void AdvertisementManager::HideIndicator() {
    if (!m_indicatorShown) return;
    m_indicatorShown = false;
    CommonIndicatorManager::Hide(1);
}

std::string AdvertisementManager::GetDeviceID() {
    platform::Application* app = platform::Application::currentOrNull();
    return app ? app->device().uniqueId() : std::string();
}

std::string AdvertisementManager::Md5Sum(std::string_view strToEncrypt) {
    std::string digest = Util::MD5(strToEncrypt, TextEncoding::UTF8);
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return digest;
}

}  // namespace Tollbrook
