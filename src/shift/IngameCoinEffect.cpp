#include "shift/IngameCoinEffect.h"

#include <utility>

#include "foundation/Util.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Tollbrook {

void IngameCoinEffect::Play(platform::Vector3 worldPt, std::function<void()> finishedCallback) {
    t = 0;
    isPlay = true;
    m_startPT = worldPt;
    m_finishedCallback = std::move(finishedCallback);
    const float distance = m_goldTrans ? platform::Vector3::Distance(m_goldTrans->position(), worldPt) : 0.0f;
    m_distance = platform::Numbers::Min(1.0f, kSpeedPerDistance * distance);
    m_randomPt = {platform::Random::ValueExclusive(), 0, 0};
    cacheTransform()->position(worldPt);
    cacheSceneObject()->SetActive(true);
    Status = CommonStatus::Play;
    // At speed 0 the coin would never land and its gold would be lost.
    if (m_distance <= 0) Land();
}

void IngameCoinEffect::Land() {
    if (!isPlay) return;
    isPlay = false;
    cacheSceneObject()->SetActive(false);
    Status = CommonStatus::Cache;
    std::function<void()> callback = std::move(m_finishedCallback);
    m_finishedCallback = nullptr;
    if (callback) callback();
}

void IngameCoinEffect::Update() {
    if (!isPlay) return;
    // The counter went away under the coin: it has nowhere to fly, so it lands rather than hang.
    if (!m_goldTrans) {
        Land();
        return;
    }
    t += platform::Time::deltaTime() * m_distance;
    if (t <= 1)
        cacheTransform()->position(Util::BezierCurve(t, m_startPT, m_randomPt, m_goldTrans->position()));
    if (t > kLandAt) Land();
}

}  // namespace Tollbrook
