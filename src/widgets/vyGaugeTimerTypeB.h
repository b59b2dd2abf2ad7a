#pragma once

#include <functional>
#include <string>

#include "foundation/TBBehaviour.h"
#include "foundation/TextType.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "widgets/TimerText.h"
#include "widgets/vyProgressBar.h"

namespace Tollbrook {

// A guest's patience: a sprite bar of the remaining share and a world text of the elapsed time, counting
// on game time. A hidden gauge gets no updates.
class vyGaugeTimerTypeB : public TBBehaviour {
public:
    // The time text types every timer shares.
    using TextType = Tollbrook::TextType;

    std::function<void()> OnFinish;
    std::function<void(float)> OnChangeRate;
    platform::Ref<vyProgressBar> m_progressBar;
    platform::Ref<platform::TextMesh> m_textMesh;
    // Elapsed seconds.
    float m_time = 0;
    float m_totalSec = 0;
    bool m_isPlay = false;
    TextType m_textType = TextType::HHMMSS;

    void setTextType(TextType t) { m_textType = t; }
    // Shows the object and starts a new run over `totalSec`.
    void Play(float totalSec);
    void Hide();
    // Stops counting without a callback.
    void Stop();
    // Gives back totalSec · rate of the elapsed time, never below none used; returns the seconds given.
    float AddTime(float rate);
    // The bar, then OnChangeRate.
    void SetRate(float rate);
    // The time text; a negative time leaves it as it was.
    void SetTimeLabelContent(float seconds);
    // Stops and raises OnFinish.
    void finish();

protected:
    void Update() override;

private:
    TimerTextCache m_text;
};

}  // namespace Tollbrook
