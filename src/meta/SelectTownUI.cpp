/*
 * Turns the ring by changing m_pivot and deriving each item's place and size from the new centre.
 * Init fills and places the items at once, while an arrow press moves the pivot and lets setTrans
 * send the items to their new places. The first move to finish then selects the centred item and
 * raises OnSelectTown. Items are looked up by their row's id, so those without a row are never
 * found as the centre.
 */
#include "meta/SelectTownUI.h"

#include <cstddef>

#include "platform/core/Transform.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/TownData.h"
#include "services/SoundManager.h"

namespace Tollbrook {

SelectTownUI::SelectTownUI() {
    Method("onClickLeft", &SelectTownUI::onClickLeft);
    Method("onClickRight", &SelectTownUI::onClickRight);
}

// Counts the steps to the right from the centre to the id, wrapped into 0 to 6 as an index into
// m_positionX. With town 6 centred, id 1 gives (1 + 7 - 6) % 7 = 2, so x is 1030; offsets 4 to 6
// lie left of the centre.
int SelectTownUI::OffsetOf(int id) const {
    return ((id + kCount - centerID()) % kCount + kCount) % kCount;
}

float SelectTownUI::PositionXOf(int id) const {
    return m_positionX[static_cast<size_t>(OffsetOf(id))];
}

void SelectTownUI::Init(int firstIndex) {
    // A pivot off the ring would index past the ids; the first town stands in.
    m_pivot = firstIndex >= 0 && firstIndex < kCount ? firstIndex : 0;
    const TownManager* towns = TownManager::Instance();
    // Listeners hear of the centred town before the items are filled, so a handler must not rely
    // on the items here.
    OnSelectTown(towns->Get(centerID()));

    for (size_t i = 0; i < m_objects.size(); ++i) {
        SelectTownObject* item = m_objects[i].get();
        if (!item) continue;
        item->Show(towns->Get(static_cast<int>(i) + 1));
        // Clearing first keeps a repeated Init from leaving two handlers on one item.
        item->OnFinishTweenPosition.Clear();
        item->OnFinishTweenPosition.Add(this, [this] { OnFinishTweenPosition(); });
    }
    for (const platform::Ref<SelectTownObject>& item : m_objects) {
        if (!item || !item->TownData()) continue;
        platform::Transform* t = item->cacheTransform();
        platform::Vector3 at = t->localPosition();
        at.x = PositionXOf(item->TownData()->id());
        t->localPosition(at);
    }
    PlayScales();
    Refresh();
}

void SelectTownUI::PlayScales() {
    for (const platform::Ref<SelectTownObject>& item : m_objects) {
        if (!item) continue;
        const bool centred = item->TownData() && item->TownData()->id() == centerID();
        const float s = centred ? 1.0f : kUnselectedScale;
        item->PlayScale({s, s, s});
    }
}

void SelectTownUI::onClickLeft() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, "popup", false);
    const int previous = centerID();
    // Adding kCount - 1 steps back without a negative remainder: pivot 0 becomes 6, which centres
    // town 7.
    m_pivot = (m_pivot + kCount - 1) % kCount;
    setTrans(previous);
}

void SelectTownUI::onClickRight() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, "popup", false);
    const int previous = centerID();
    m_pivot = (m_pivot + kCount + 1) % kCount;
    setTrans(previous);
}

// Expects m_pivot to be moved already: places come from the new centre, and previousID serves to
// find the old ends.
void SelectTownUI::setTrans(int previousID) {
    m_isFirstTweenCallback = true;
    // The two items three places from the old centre are the ring's ends; one of them crosses over.
    const int farRight = (previousID - 1 + 3) % kCount + 1;
    const int farLeft = (previousID - 1 + kCount - 3) % kCount + 1;
    for (const platform::Ref<SelectTownObject>& item : m_objects) {
        if (!item) continue;
        item->Unselect();
        if (!item->TownData()) continue;
        const int id = item->TownData()->id();
        platform::Transform* t = item->cacheTransform();
        platform::Vector3 target = t->localPosition();
        target.x = PositionXOf(id);
        // Going from town 1 to 2, the ends are ids 4 and 5. Id 5 jumps from -1545 to 1545 instead
        // of sliding across the view, and id 4 is set straight to 1030.
        if (id == farRight || id == farLeft) {
            // A move still running from a quick earlier press would carry it off its new place.
            item->StopMove();
            t->localPosition(target);
        } else {
            item->Move(target);
        }
    }
    PlayScales();
}

void SelectTownUI::OnFinishTweenPosition() {
    // Several items move in one turn and each reports its end; the flag, set again by setTrans,
    // lets one report through.
    if (!m_isFirstTweenCallback) return;
    m_isFirstTweenCallback = false;
    SelectTownObject* centre = GetCenterSelectTownObject();
    if (!centre) return;
    centre->Select();
    OnSelectTown(centre->Town());
}

void SelectTownUI::Refresh() {
    SelectTownObject* centre = GetCenterSelectTownObject();
    if (!centre) return;
    centre->Refresh();
    centre->Select();
}

void SelectTownUI::ShowBuyEffect() {
    if (!m_buyParticle) return;
    m_buyParticle->sceneObject()->SetActive(true);
    m_buyParticle->Play();
}

SelectTownObject* SelectTownUI::GetCenterSelectTownObject() const {
    return GetSelectTownObject(centerID());
}

SelectTownObject* SelectTownUI::GetSelectTownObject(int id) const {
    for (const platform::Ref<SelectTownObject>& item : m_objects)
        if (item && item->TownData() && item->TownData()->id() == id) return item.get();
    return nullptr;
}

}  // namespace Tollbrook
