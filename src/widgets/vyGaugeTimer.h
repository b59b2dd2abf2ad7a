#pragma once

#include <functional>
#include <string>

#include "foundation/TBBehaviour.h"
#include "foundation/TextType.h"
#include "platform/base/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "widgets/TimerText.h"
#include "widgets/vyProgressBar.h"

namespace Tollbrook {

// A farm field's growth: a sprite bar and a world text counting down to an end date-time on the device's
// clock, in whole seconds. It keeps running while game time stands still; a hidden gauge gets no updates.
class vyGaugeTimer : public TBBehaviour {
public:
    // The time text types every timer shares.
    using TextType = Tollbrook::TextType;

    std::function<void()> OnFinish;
    std::function<void(float)> OnChangeRate;
    platform::Ref<vyProgressBar> m_progressBar;
    platform::Ref<platform::TextMesh> m_textMesh;
    // Whole seconds left.
    float m_time = 0;
    float m_totalSec = 0;
    platform::DateTime m_endDateTime;
    bool m_isPlay = false;
    TextType m_textType = TextType::HHMMSS;

    void setTextType(TextType t) { m_textType = t; }
    // Shows the object and counts to `endDateTime` over a nominal `totalSec`.
    void Play(platform::DateTime endDateTime, float totalSec);
    void Hide();
    // Moves the end later by totalSec · rate, but never so far that more than totalSec is left.
    void AddTime(float rate);
    // The bar, then OnChangeRate.
    void SetRate(float rate);
    // The time text; a negative time leaves it as it was.
    void SetTimeLabelContent(float seconds);
    // Stops and raises OnFinish.
    void finish();

protected:
    void Update() override;

private:
    // Whole seconds from now to the end, truncated toward zero.
    float SecondsLeft() const;

    TimerTextCache m_text;
};

}  // namespace Tollbrook
