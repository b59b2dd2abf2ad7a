#include "meta/BoosterPurchasePopup.h"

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
    if (auto own = std::dynamic_pointer_cast<BoosterPurchasePopupData>(data)) popupData = std::move(own);
    if (popupData && popupData->Town) {
        const std::shared_ptr<Town>& town = popupData->Town;
        if (const Tollbrook::TownData* row = town->TownData())
            Util::SetUILabel(m_townNameLabel, platform::Formatter::Format("{0}", row->name_eng()));
        if (m_button) m_button->SetValue(platform::Formatter::Format("{0}", kButtonValue));
        // The data outlives this popup's handlers only through the popup; a cell never calls a dead opener.
        const std::weak_ptr<BoosterPurchasePopupData> weak = popupData;
        for (const platform::Ref<BoosterPurchaseCell>& cell : m_cells)
            if (cell)
                cell->Show(town, [weak] {
                    if (const auto d = weak.lock(); d && d->RefreshCallback) d->RefreshCallback();
                });
    }
    PopupUI::SetPopupInfo(popupType, std::move(data), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
