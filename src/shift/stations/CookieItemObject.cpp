/*
 * Decides what becomes of a finished side dish when it is dropped. onEndDrag walks the targets
 * under the finger until a guest's order accepts the dish or the trash takes it, and keeps the
 * outcome in isDragEndSuccess. A taken dish is hidden and its frame released; otherwise the base
 * class ends the drag. onEndMove reads the stored outcome afterwards to see whether the tutorial
 * must step back.
 */
#include "shift/stations/CookieItemObject.h"

#include <string_view>
#include <utility>

#include "platform/base/Numbers.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/TutorialType.h"
#include "services/SoundManager.h"
#include "shift/CleanManager.h"
#include "shift/GuestObject.h"
#include "shift/Recipe.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kTrashName = "Remove";

}  // namespace

// Offsets keep the item's layers in order among themselves: at depth 1000, a renderer recorded
// with offset 2 gets sorting order 1002.
void CookieItemObject::SetDepth(int depth) {
    SetDepthDict();
    for (const auto& [renderer, offset] : m_depthDict)
        if (renderer) renderer->sortingOrder(platform::Numbers::WrapAdd(depth, offset));
}

void CookieItemObject::SetOriginDepth() {
    SetDepth(m_originDepth);
}

bool CookieItemObject::EqualsDeco(const DecorationData* data) const {
    return m_sideDishUI && m_sideDishUI->EqualsDeco(data);
}

// Duplicates are not checked here; the dropping code asks EqualsDeco first. False leaves the dish
// unchanged, so that caller can try its next target.
bool CookieItemObject::AddDeco(const DecorationData* data) {
    if (!m_sideDishUI || !data) return false;
    const SideDishData* dish = m_sideDishUI->GetSideDishData();
    if (!dish || !dish->ValidDeco(data->id())) return false;
    m_sideDishUI->AddDeco(data, true);
    return true;
}

void CookieItemObject::Hide() {
    cacheSceneObject()->SetActive(false);
    Finish();
}

void CookieItemObject::ShowRecipe(std::shared_ptr<Recipe> recipe) {
    Clear();
    if (m_sideDishUI) m_sideDishUI->Show(std::move(recipe), false, 1);
    // Home is wherever the item stands now, so it must already be in place when this runs.
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->SetOriginWorldPosition(cacheTransform()->position());
}

void CookieItemObject::onStartDrag(vyDragScriptUpdate* widget) {
    BaseDragObject::onStartDrag(widget);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial->IsPlaying() && tutorial->IsStep(m_objectType, TutorialType::DragStart))
        tutorial->NextTutorial();
}

void CookieItemObject::onEndDrag(vyDragScriptUpdate* widget,
                                 const std::vector<platform::SceneObject*>& targets) {
    TutorialManager* tutorial = TutorialManager::Instance();
    const bool playing = tutorial->IsPlaying();
    bool taken = false;
    bool refused = false;
    for (platform::SceneObject* target : targets) {
        if (!target) continue;
        GuestObject* guest = target->GetComponent<GuestObject>();
        const bool trash = target->name() == kTrashName;
        // In a tutorial only the guest it points at counts for handing over; the trash always takes it.
        if (!playing || (guest && tutorial->IsSelected(target))) {
            if (guest && m_sideDishUI && guest->isCompleteSideDish(m_sideDishUI.get())) {
                PlayEffect("success");
                Hide();
                if (playing && tutorial->IsStep(ObjectType::Guest, TutorialType::DragEnd))
                    tutorial->NextTutorial();
                taken = true;
                break;
            }
            // Only a hint for the sound: with a refusing guest and then the trash in the list, the
            // trash still takes the dish and no refusal is heard.
            if (!trash) refused = true;
        }
        if (trash) {
            PlayEffect("waste_icecream");
            Hide();
            CleanManager::Instance()->Clean([] {});
            taken = true;
            break;
        }
    }
    isDragEndSuccess = taken;
    // The base ending is skipped for a taken item, which Hide has already put away.
    if (taken) {
        ReleaseFrame();
        return;
    }
    // One refusal sound for the drop, however many guests lie under it.
    if (refused) PlayEffect("fail");
    BaseDragObject::onEndDrag(widget, targets);
}

void CookieItemObject::onEndMove(vyDragScriptUpdate* widget) {
    BaseDragObject::onEndMove(widget);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!isDragEndSuccess && tutorial->IsPlaying() &&
        tutorial->IsStep(ObjectType::Guest, TutorialType::DragEnd))
        tutorial->PreTutorial();
}

}  // namespace Tollbrook
