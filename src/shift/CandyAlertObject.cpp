/*
 * Runs one alert through its cycle: Show marks it Play, places it and restarts its tweens, and
 * Hide marks it Cache again so it can be reused.
 */
#include "shift/CandyAlertObject.h"

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

namespace {

void Replay(platform::UITweener* tween) {
    if (!tween) return;
    // Forward first, so the reset goes to the start of the forward run.
    tween->PlayForward();
    tween->ResetToBeginning();
}

}  // namespace

CandyAlertObject::CandyAlertObject() {
    // Registers Hide under its text name, which has to stay the same as the one the template
    // binds.
    Method("Hide", &CandyAlertObject::Hide);
}

void CandyAlertObject::Show(float seconds, platform::Vector3 worldPosition) {
    Status = CommonStatus::Play;
    cacheSceneObject()->SetActive(true);
    cacheTransform()->position(worldPosition);
    // The format drops unneeded decimals: 2.5 reads "+2.5s" and 3 reads "+3s".
    Util::SetUILabel(m_timeValue, platform::Formatter::Format(kFormat, seconds));
    for (const platform::Ref<platform::TweenAlpha>& tween : m_tweenAlphas) Replay(tween.get());
    Replay(m_tweenPosition.get());
}

void CandyAlertObject::Hide() {
    Status = CommonStatus::Cache;
    cacheSceneObject()->SetActive(false);
}

}  // namespace Tollbrook
