#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class VideoEventType { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

constexpr std::string_view VideoEventTypeName(VideoEventType type) {
    switch (type) {
        case VideoEventType::Loaded:
            return "Loaded";
        case VideoEventType::FailedToLoad:
            return "FailedToLoad";
        case VideoEventType::Opening:
            return "Opening";
        case VideoEventType::Started:
            return "Started";
        case VideoEventType::Rewarded:
            return "Rewarded";
        case VideoEventType::Closed:
            return "Closed";
        case VideoEventType::LeftApplication:
            return "LeftApplication";
    }
    return "Unknown";
}

struct VideoEvent {
    VideoEventType type = VideoEventType::Loaded;
    // Rewarded only.
    std::string rewardType;
    double rewardAmount = 0.0;
    // FailedToLoad only: why.
    std::string message;
};

using VideoListener = std::function<void(const VideoEvent&)>;

struct VideoRequest {
    bool childDirected = false;
    // Network extras, in the order given.
    std::vector<std::pair<std::string, std::string>> extras;
};

// The one shared rewarded video. Events reach the listener on the main loop in a later frame.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    virtual void Initialize(std::string appId) = 0;
    // On iOS the game pauses while the video covers it.
    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void SetListener(VideoListener listener) = 0;
    virtual void Load(std::string adUnitId, VideoRequest request) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // The class name of the adapter that served the loaded video, for the log.
    [[nodiscard]] virtual std::string AdapterClassName() const = 0;
};

}  // namespace platform
