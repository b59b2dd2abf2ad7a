/*
 * Plays one amount and gives the object back for reuse: Show sets Play and starts the tweens, Hide
 * sets Cache, the value the pool searches for.
 */
#include "shift/GameWealthEffectObject.h"

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

GameWealthEffectObject::GameWealthEffectObject() {
    Method("Hide", &GameWealthEffectObject::Hide);
}

void GameWealthEffectObject::Show(platform::Vector3 worldPosition, int price) {
    cacheSceneObject()->SetActive(true);
    Status = CommonStatus::Play;
    platform::Transform* t = cacheTransform();
    t->position(worldPosition);
    // The local position is read after the world position is set, so the rise starts at the new
    // place: from a local y of 100 the tween runs to 120.
    if (m_tweenPosition) {
        const platform::Vector3 from = t->localPosition();
        m_tweenPosition->from(from);
        m_tweenPosition->to(from + platform::Vector3{0, kRise, 0});
    }
    for (const platform::Ref<platform::UITweener>& tween : m_tweener) {
        if (!tween) continue;
        // Forward first, so the reset goes to the start of the forward run.
        tween->PlayForward();
        tween->ResetToBeginning();
    }
    Util::SetUILabel(m_label, platform::Formatter::Format(price > 0 ? "+{0}" : "{0}", price));
    if (m_alignTools) m_alignTools->SetAllign();
}

void GameWealthEffectObject::Hide() {
    cacheSceneObject()->SetActive(false);
    Status = CommonStatus::Cache;
}

}  // namespace Tollbrook
