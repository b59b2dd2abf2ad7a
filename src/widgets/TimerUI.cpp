/*
 * Advances a countdown once per frame and passes the result to the label and the callbacks. Update
 * takes the time left from the clock, the time function or the frame time, writes the label,
 * reports the value and finishes once it is negative. The play and finished flags gate all of
 * this, and the pause flag lets resumeTimer restart only a timer that was paused.
 */
#include "widgets/TimerUI.h"

#include "platform/base/Numbers.h"
#include "platform/core/Time.h"
#include "widgets/TimerText.h"

namespace Tollbrook {

platform::Transform* TimerUI::cacheTransform() const {
    if (!m_cacheTransform) m_cacheTransform = transform();
    return m_cacheTransform.get();
}

platform::SceneObject* TimerUI::cacheSceneObject() const {
    if (!m_cacheSceneObject) m_cacheSceneObject = sceneObject();
    return m_cacheSceneObject.get();
}

void TimerUI::SetValue(std::string_view s) {
    if (m_timerLabel) m_timerLabel->text(s);
}

void TimerUI::startTimer(platform::DateTime endDt, float timeRate) {
    m_endDateTime = endDt;
    m_timeRate = timeRate;
    m_isPlay = true;
    type = Type::EndDateTime;
}

void TimerUI::startTimer(float time, float timeRate) {
    m_isPlay = true;
    m_timeRate = timeRate;
    m_time = time;
}

void TimerUI::startTimer(TimeDelegate timeFunc, float timeRate) {
    m_timeFunc = std::move(timeFunc);
    m_isPlay = true;
    m_timeRate = timeRate;
}

void TimerUI::stopTimer() {
    isPause = false;
    m_isFinish = true;
    m_isPlay = false;
}

void TimerUI::pauseTimer() {
    m_isPlay = false;
    isPause = true;
}

void TimerUI::resumeTimer() {
    if (isPause && !m_isFinish) m_isPlay = true;
    isPause = false;
}

void TimerUI::Reset() {
    m_isFinish = false;
    m_isPlay = false;
    isPause = false;
}

void TimerUI::Finish() {
    if (m_isFinish) return;
    isPause = false;
    m_isFinish = true;
    // The flags are settled before the callback runs, so the callback may call Reset and start the
    // timer again without being overwritten.
    m_isPlay = false;
    if (m_finishedCallback) m_finishedCallback();
}

void TimerUI::Update() {
    if (!m_isPlay || m_isFinish) return;
    if (type == Type::EndDateTime) {
        const double left = (m_endDateTime - platform::DateTime::Now()).TotalSeconds();
        // Truncation goes towards zero, so 0.4 seconds past the end still gives 0, and the timer
        // finishes only a whole second after the end.
        m_time = static_cast<float>(platform::Numbers::TruncateToInt64(left));
    } else {
        bool known = true;
        float frameTime = 0;
        switch (m_mode) {
            case Mode::Real:
                frameTime = platform::Time::unscaledDeltaTime();
                break;
            case Mode::Game:
                frameTime = platform::Time::deltaTime();
                break;
            default:
                known = false;
        }
        // An unknown mode leaves the time standing still.
        if (known) m_time = m_timeFunc ? static_cast<float>(m_timeFunc(frameTime)) : m_time - frameTime;
    }
    // The label ignores an unchanged text, and takes the timer's again after a SetValue.
    if (m_timerLabel && m_text.Write(m_textType, m_time / m_timeRate, m_format))
        m_timerLabel->text(m_text.text());
    if (ChangeTimerCallback) ChangeTimerCallback(m_time);
    // Tested last, so the change callback also sees the final negative value. If that callback
    // stops the timer, Finish returns without raising the finished callback.
    if (m_time < 0) Finish();
}

}  // namespace Tollbrook
