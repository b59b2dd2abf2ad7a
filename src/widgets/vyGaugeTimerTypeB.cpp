/*
 * Counts elapsed game time up from 0 to m_totalSec. Update adds the frame's delta, sends the
 * remaining share to the bar and the elapsed seconds to the text, and finishes when the total is
 * reached. AddTime moves the count back, which lengthens the run.
 */
#include "widgets/vyGaugeTimerTypeB.h"

#include "platform/base/Numbers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "widgets/TimerText.h"

namespace Tollbrook {

void vyGaugeTimerTypeB::Play(float totalSec) {
    cacheSceneObject()->SetActive(true);
    m_totalSec = totalSec;
    m_time = 0;
    m_isPlay = true;
}

void vyGaugeTimerTypeB::Hide() {
    cacheSceneObject()->SetActive(false);
}

void vyGaugeTimerTypeB::Stop() {
    m_isPlay = false;
}

float vyGaugeTimerTypeB::AddTime(float rate) {
    const float before = m_time;
    // With 60 total, 20 elapsed and rate 0.5, 20 - 30 clamps to 0 and 20 is returned, not 30.
    m_time = platform::Numbers::Max(0.0f, m_time - m_totalSec * rate);
    return platform::Numbers::Max(0.0f, before - m_time);
}

void vyGaugeTimerTypeB::SetRate(float rate) {
    if (m_progressBar) m_progressBar->Set(rate);
    if (OnChangeRate) OnChangeRate(rate);
}

void vyGaugeTimerTypeB::SetTimeLabelContent(float seconds) {
    if (!m_textMesh) return;
    if (m_text.Write(m_textType, seconds)) m_textMesh->text(m_text.text());
}

void vyGaugeTimerTypeB::finish() {
    m_isPlay = false;
    if (OnFinish) OnFinish();
}

void vyGaugeTimerTypeB::Update() {
    if (!m_isPlay) return;
    const float elapsed = m_time + platform::Time::deltaTime();
    m_time = elapsed;
    SetRate((m_totalSec - elapsed) / m_totalSec);
    SetTimeLabelContent(elapsed);
    if (elapsed >= m_totalSec) {
        // Dropped before OnFinish, so a Play made inside the callback is kept.
        m_isPlay = false;
        if (OnFinish) OnFinish();
    }
}

}  // namespace Tollbrook
