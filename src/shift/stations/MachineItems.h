#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Config.h"
#include "platform/core/Ref.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/TutorialType.h"
#include "services/SoundManager.h"
#include "shift/GameUI.h"
#include "shift/Recipe.h"
#include "shift/TutorialManager.h"
#include "shift/stations/CookieStatus.h"
#include "widgets/CommonStatus.h"

// What the cookie and skewer machines share about their pooled finished items; the two are twins that differ
// only in their frame and item classes and in which accessor names an item's frame.
namespace Tollbrook::MachineItems {

// Whether a pooled item is left for `frame` once every other busy frame whose item is not placed yet has
// taken one when it finishes.
template <class Item, class Frame>
bool FreeFor(const std::vector<platform::Ref<Item>>& items, const std::vector<platform::Ref<Frame>>& frames,
             const Frame& frame, Frame* (Item::*frameOf)() const) {
    int free = 0;
    for (const platform::Ref<Item>& item : items)
        if (item && item->GetCommonStatus() == CommonStatus::Cache) ++free;
    for (const platform::Ref<Frame>& other : frames) {
        if (!other || other.get() == &frame || other->CookieStatus != CookieStatus::Play) continue;
        bool placed = false;
        for (const platform::Ref<Item>& item : items)
            if (item && (item.get()->*frameOf)() == other.get() &&
                item->GetCommonStatus() != CommonStatus::Cache)
                placed = true;
        if (!placed) --free;
    }
    return free > 0;
}

// Places a pooled item with the finished recipe under its frame, and moves a tutorial waiting for it on.
// With no item to place it with, the frame is freed rather than left busy for the rest of the day.
template <class Item, class Frame>
void PlaceFinished(const std::vector<platform::Ref<Item>>& items, std::shared_ptr<Recipe> recipe,
                   Frame* frame) {
    if (!frame) return;
    Item* item = nullptr;
    for (const platform::Ref<Item>& candidate : items) {
        if (candidate && candidate->GetCommonStatus() == CommonStatus::Cache) {
            item = candidate.get();
            break;
        }
    }
    if (!item) {
        frame->End();
        return;
    }
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "cookie_finish", false);
    item->cacheSceneObject()->SetActive(true);
    item->cacheTransform()->position(frame->CompleteTransform ? frame->CompleteTransform->position()
                                                              : frame->cacheTransform()->position());
    item->SetOriginDepth(Config::DEPTH_ICECREAM_PRODUCE);
    item->Show(std::move(recipe), frame);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial->IsStep(ObjectType::SideDish, TutorialType::DragEnd)) {
        tutorial->NextTutorial();
        GameUI::Instance()->SetTouchValid(true);
    }
}

}  // namespace Tollbrook::MachineItems
