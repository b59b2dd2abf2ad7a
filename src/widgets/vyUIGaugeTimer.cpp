#include "widgets/vyUIGaugeTimer.h"

#include "platform/base/Numbers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "services/SoundLoopManager.h"

namespace Tollbrook {

void vyUIGaugeTimer::Play(float time) {
    m_totalGameTime = time;
    m_time = time;
    m_isPlay = true;
}

void vyUIGaugeTimer::Stop() {
    m_isPlay = false;
}

void vyUIGaugeTimer::Resume() {
    m_isPlay = true;
}

void vyUIGaugeTimer::Update() {
    if (!m_isPlay || m_isFinish) return;
    m_time -= platform::Time::deltaTime();
    const float ratio = m_time / m_totalGameTime;
    if (m_progressBar) m_progressBar->value(ratio);
    if (m_otherProgressBar) {
        platform::SceneObject* warning = m_otherProgressBar->sceneObject();
        // The bar turns active in the same step, so the loop starts once per run.
        if (ratio < kWarningShare && !warning->activeSelf()) {
            SoundLoopManager::Instance()->Play(kWarningLoop);
            warning->SetActive(true);
        }
        m_otherProgressBar->value(platform::Numbers::Min(1.0f, ratio + kWarningLead));
    }
    if (m_time < 0) finish();
}

void vyUIGaugeTimer::finish() {
    if (m_isFinish) return;
    m_isFinish = true;
    // The warning bar runs ahead of the main bar; both end empty.
    if (m_progressBar) m_progressBar->value(0);
    if (m_otherProgressBar) m_otherProgressBar->value(0);
    SoundLoopManager::Instance()->WholeStop(kWarningLoop);
    if (OnFinishedCallback) OnFinishedCallback();
}

void vyUIGaugeTimer::OnDestroy() {
    SoundLoopManager::Instance()->WholeStop(kWarningLoop);
}

}  // namespace Tollbrook
