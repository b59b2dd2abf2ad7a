/*
 * Opens the booster shop of one town. SetPopupInfo keeps the popup's own data type, writes the
 * town name and button value, and gives each cell the town and the opener's redraw callback before
 * passing the arguments to the base class.
 */
#include "meta/BoosterPurchasePopup.h"

#include <functional>
#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/Town.h"
#include "progression/tables/TownData.h"
#include "services/SoundManager.h"

namespace Tollbrook {

void BoosterPurchasePopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> data,
                                        PopupAction okAction, PopupAction cancelAction,
                                        std::shared_ptr<Nullable> param) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);
    // Data of another type leaves popupData as it was. The cast makes a second owner, so moving it
    // does not empty the argument passed on at the end.
    if (auto own = std::dynamic_pointer_cast<BoosterPurchasePopupData>(data)) popupData = std::move(own);
    if (popupData && popupData->Town) {
        const std::shared_ptr<Town>& town = popupData->Town;
        // A town without a row leaves the name label untouched, but its cells are still filled.
        if (const Tollbrook::TownData* row = town->TownData())
            Util::SetUILabel(m_townNameLabel, platform::Formatter::Format("{0}", row->name_eng()));
        if (m_button) m_button->SetValue(platform::Formatter::Format("{0}", kButtonValue));
        // The opener's callback is kept by value: a video earned after this popup closed still redraws it.
        const std::function<void()> refresh = popupData->RefreshCallback;
        for (const platform::Ref<BoosterPurchaseCell>& cell : m_cells)
            if (cell) cell->Show(town, refresh);
    }
    PopupUI::SetPopupInfo(popupType, std::move(data), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
