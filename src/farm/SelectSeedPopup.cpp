/*
 * Fills the seed list from the crop table and passes a bought seed to the opener before closing.
 */
#include "farm/SelectSeedPopup.h"

#include <algorithm>

#include "progression/tables/CropTable.h"

namespace Tollbrook {

void SelectSeedPopup::Awake() {
    PopupUI::Awake();
    for (const platform::Ref<SelectSeedObject>& entry : m_objects) {
        if (!entry) continue;
        entry->OnFinishCallback = [this](const std::shared_ptr<const Tollbrook::CropData>& crop) {
            if (OnSeedPurchase) OnSeedPurchase(crop);
            HideUI();
        };
    }
}

void SelectSeedPopup::Start() {
    PopupUI::Start();
    const auto& crops = CropTable::Datas();
    // Stops at the shorter list: eight crops and six entries show the first six crops.
    const size_t shown = std::min(crops.size(), m_objects.size());
    for (size_t i = 0; i < shown; ++i)
        if (SelectSeedObject* entry = m_objects[i].get()) entry->Show(crops[i]);
}

}  // namespace Tollbrook
