#pragma once

#include <functional>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIProgressBar.h"

namespace Tollbrook {

// The shift clock: two UI bars counting down on game time. Below 40 % left the warning bar shows, 5 %
// ahead of the main bar, and the "last_5sec" loop starts; finishing is final for the component's life.
class vyUIGaugeTimer : public TBBehaviour {
public:
    static constexpr std::string_view kWarningLoop = "last_5sec";
    static constexpr float kWarningShare = 0.4f;
    static constexpr float kWarningLead = 0.05f;

    // Raised once when the time runs out.
    std::function<void()> OnFinishedCallback;
    // Remaining share.
    platform::Ref<platform::UIProgressBar> m_progressBar;
    // Starts inactive; shown once less than 40 % remains.
    platform::Ref<platform::UIProgressBar> m_otherProgressBar;
    float m_totalGameTime = 0;
    float m_time = 0;
    bool m_isPlay = false;
    bool m_isFinish = false;

    // Counts from `time`; the finished flag stays as it is.
    void Play(float time);
    // Only switch counting; the loop sound is the pause screen's business.
    void Stop();
    void Resume();
    bool isPlay() const { return m_isPlay; }
    void finish();

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Tollbrook
