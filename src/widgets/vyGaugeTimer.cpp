/*
 * Counts down to a stored end date-time. While playing, Update derives the seconds left from the
 * clock, so a skipped frame loses no time, and passes them to the bar, OnChangeRate and the text,
 * then to OnFinish once below zero. Play comes first, since it supplies the total that the rate is
 * divided by.
 */
#include "widgets/vyGaugeTimer.h"

#include "platform/base/Numbers.h"
#include "platform/core/SceneObject.h"
#include "widgets/TimerText.h"

namespace Tollbrook {

void vyGaugeTimer::Play(platform::DateTime endDateTime, float totalSec) {
    cacheSceneObject()->SetActive(true);
    m_endDateTime = endDateTime;
    m_totalSec = totalSec;
    m_isPlay = true;
}

void vyGaugeTimer::Hide() {
    cacheSceneObject()->SetActive(false);
}

float vyGaugeTimer::SecondsLeft() const {
    const double left = (m_endDateTime - platform::DateTime::Now()).TotalSeconds();
    return static_cast<float>(platform::Numbers::TruncateToInt64(left));
}

void vyGaugeTimer::AddTime(float rate) {
    // The second term caps the gain: with 100 total, 80 left and rate 0.5, min(50, 20) adds 20.
    const float add = platform::Numbers::Min(m_totalSec * rate, m_totalSec - SecondsLeft());
    m_endDateTime = m_endDateTime.AddSeconds(add);
}

void vyGaugeTimer::SetRate(float rate) {
    if (m_progressBar) m_progressBar->Set(rate);
    if (OnChangeRate) OnChangeRate(rate);
}

void vyGaugeTimer::SetTimeLabelContent(float seconds) {
    if (!m_textMesh) return;
    if (m_text.Write(m_textType, seconds)) m_textMesh->text(m_text.text());
}

void vyGaugeTimer::finish() {
    m_isPlay = false;
    if (OnFinish) OnFinish();
}

void vyGaugeTimer::Update() {
    if (!m_isPlay) return;
    const float left = SecondsLeft();
    m_time = left;
    SetRate(left / m_totalSec);
    SetTimeLabelContent(left);
    // Truncation keeps the last partial second at 0, so this is one full second past the end.
    if (left < 0) {
        // Cleared before the callback, so a Play called from OnFinish stays in force.
        m_isPlay = false;
        if (OnFinish) OnFinish();
    }
}

}  // namespace Tollbrook
