/*
 * Carries one pooled ice cream from the lever to its end. A pour runs on the drag driver's own
 * position tween, and when that ends onEndMove hands control to the stored callback, which is
 * expected to park the item through FinishCreateIcecream. From then on the item can be dragged:
 * onEndDrag gives it to a guest or the trash and pools it again, or leaves the drop to the base
 * class. The animation status decides what an ended move means, so it has to be set before any
 * move starts or finishes.
 */
#include "shift/stations/IcecreamObject.h"

#include <string_view>
#include <utility>

#include "platform/base/Numbers.h"
#include "services/SoundManager.h"
#include "shift/CleanManager.h"
#include "shift/GuestObject.h"
#include "shift/Recipe.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kTrashName = "Remove";

}  // namespace

void IcecreamObject::SetDepth(int depth) {
    SetDepthDict();
    for (const auto& [renderer, offset] : m_depthDict)
        if (renderer) renderer->sortingOrder(platform::Numbers::WrapAdd(depth, offset));
}

void IcecreamObject::SetOriginDepth() {
    SetDepth(m_originDepth);
}

void IcecreamObject::Show(std::shared_ptr<Recipe> recipe) {
    if (m_sideDishUI) m_sideDishUI->Show(std::move(recipe), false, 1);
}

bool IcecreamObject::EqualsDeco(const DecorationData* data) const {
    return m_sideDishUI && m_sideDishUI->EqualsDeco(data);
}

void IcecreamObject::AddDeco(const DecorationData* data) {
    if (m_sideDishUI && data) m_sideDishUI->AddDeco(data, false);
}

void IcecreamObject::PlayPourAnimation(platform::Vector3 start, float pourTime,
                                       std::function<void()> finished) {
    m_icecreamAnimationStatus = IcecreamAnimationStatus::Pour;
    // Shown first: a first activation wakes the driver, which puts its tween back into world space.
    cacheSceneObject()->SetActive(true);
    Use();
    // Stored before the move begins, because without a tween the driver is told at once that the
    // move is over, and onEndMove then reads this callback inside the same call.
    m_finishPourAnimationCallback = std::move(finished);
    if (m_vyDragScriptUpdate && m_vyDragScriptUpdate->m_tweenPosition) {
        // The pour reuses the flight home, in the parent's space the pour points share; its end reaches
        // onEndMove through the driver.
        platform::TweenPosition* tween = m_vyDragScriptUpdate->m_tweenPosition.get();
        tween->worldSpace(false);
        tween->duration(pourTime);
        // Both ends are local positions: a start at y = 1.0 slides down to y = 0.344, which is 1.0
        // minus the pour height of 0.656.
        tween->from(start);
        tween->to(start - platform::Vector3{0, POUR_ANIMATION_HEIGHT, 0});
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        // With no tween to play, the item jumps to the end of the slide and reports the move as
        // finished, so the same path through onEndMove still runs.
        cacheTransform()->localPosition(start - platform::Vector3{0, POUR_ANIMATION_HEIGHT, 0});
        if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->finishedMove();
    }
    if (m_widthTweenPosition) {
        m_widthTweenPosition->ResetToBeginning();
        m_widthTweenPosition->PlayForward();
    }
}

void IcecreamObject::FinishCreateIcecream(platform::Vector3 point, int32_t slot) {
    Index = slot;
    // With None set, later landings go to the base class again instead of being swallowed as part
    // of the parking.
    m_icecreamAnimationStatus = IcecreamAnimationStatus::None;
    SetCommonStatus(CommonStatus::Valid);
    cacheTransform()->position(point);
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->SetOriginWorldPosition(point);
}

void IcecreamObject::Hide() {
    cacheSceneObject()->SetActive(false);
    Finish();
    Index = -1;
}

// Walks the objects under the drop in order, and the first one that takes the ice cream ends the
// search. Trash and an accepting guest both return early, so the base class does not handle a drop
// whose item is already back in the pool.
void IcecreamObject::onEndDrag(vyDragScriptUpdate* widget,
                               const std::vector<platform::SceneObject*>& targets) {
    bool refused = false;
    for (platform::SceneObject* target : targets) {
        if (!target) continue;
        if (target->name() == kTrashName) {
            PlayEffect("waste_icecream");
            Hide();
            CleanManager::Instance()->Clean([] {});
            return;
        }
        GuestObject* guest = target->GetComponent<GuestObject>();
        if (guest && m_sideDishUI && guest->isCompleteSideDish(m_sideDishUI.get())) {
            PlayEffect("success");
            Hide();
            return;
        }
        // Reached by a guest who does not take this dish as well as by an object that is neither
        // guest nor trash. A later target may still accept it, so the sound waits until the loop
        // is done.
        refused = true;
    }
    // One refusal sound for the drop, however many objects lie under it.
    if (refused) PlayEffect("fail");
    BaseDragObject::onEndDrag(widget, targets);
}

void IcecreamObject::onEndMove(vyDragScriptUpdate* widget) {
    switch (m_icecreamAnimationStatus) {
        case IcecreamAnimationStatus::Pour: {
            if (m_vyDragScriptUpdate && m_vyDragScriptUpdate->m_tweenPosition) {
                // Undoes the pour's settings, since the flight home shares this tween and works in
                // world space with the short default time.
                m_vyDragScriptUpdate->m_tweenPosition->worldSpace(true);
                m_vyDragScriptUpdate->m_tweenPosition->duration(DEFAULT_TWEEN_POSITION_TIME);
            }
            // Has to come before the callback: parking sets the status to None, and assigning
            // Disposition afterwards would overwrite that and make onEndMove ignore the next
            // flight home.
            m_icecreamAnimationStatus = IcecreamAnimationStatus::Disposition;
            // Taken out first: the callback may start the next pour of this item.
            std::function<void()> finished = std::move(m_finishPourAnimationCallback);
            m_finishPourAnimationCallback = nullptr;
            if (finished) finished();
            break;
        }
        case IcecreamAnimationStatus::Disposition:
            break;
        case IcecreamAnimationStatus::None:
            BaseDragObject::onEndMove(widget);
            break;
    }
}

}  // namespace Tollbrook
