#include "shop/ShopPopup.h"

#include <utility>

#include "shop/ShopPopupData.h"

namespace Tollbrook {

void ShopPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                             PopupAction cancelAction, std::shared_ptr<Nullable> param) {
    if (const auto* data = dynamic_cast<const ShopPopupData*>(popupData.get())) SetTabMenu(data->type);
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
