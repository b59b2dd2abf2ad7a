/*
 * Fills the popup with a crop's icon and a text naming its material, then passes the arguments on
 * to the base popup.
 */
#include "farm/FarmAdPopup.h"

#include <utility>

#include "farm/FarmAdPopupData.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/tables/MaterialTable.h"
#include "services/LangPack.h"

namespace Tollbrook {

FarmAdPopup::FarmAdPopup() {
    Method("onClickAD", &FarmAdPopup::onClickAD);
}

void FarmAdPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> data, PopupAction okAction,
                               PopupAction cancelAction, std::shared_ptr<Nullable> param) {
    // Other data, or data without a crop, leaves the icon and text untouched and still reaches the
    // base.
    if (auto own = std::dynamic_pointer_cast<FarmAdPopupData>(data); own && own->CropData) {
        const Tollbrook::CropData& crop = *own->CropData;
        Util::SetUISpriteFileName(m_iconSprite, Util::SpritePath({}, crop.PrefixFileName(), "_3"), true);
        if (const MaterialData* material = MaterialTable::GetData(crop.MaterialID()))
            Util::SetUILabel(m_descLabel, platform::Formatter::Format(LangPack::Get("FarmAdPopup_Text"),
                                                                      material->name()));
    }
    // data is moved from here, so it must not be read after this call.
    PopupUI::SetPopupInfo(popupType, std::move(data), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
