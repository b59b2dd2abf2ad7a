#pragma once

#include <memory>

#include "progression/tables/ShopData.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The shop: so far it keeps the tab it was opened at or switched to; its tab layers and cells come later.
class ShopPopup : public PopupUI {
public:
    ShopPopup() = default;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;

    void SetTabMenu(ShopMenuType type) { m_tabMenu = type; }
    ShopMenuType tabMenu() const { return m_tabMenu; }

private:
    ShopMenuType m_tabMenu = ShopMenuType::Other;
};

}  // namespace Tollbrook
