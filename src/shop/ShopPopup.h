#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "progression/tables/ShopData.h"
#include "services/PopupUI.h"
#include "shop/ShopLayer.h"
#include "widgets/vyToggleButtonsB.h"

namespace Tollbrook {

// The shop: five tabs in ShopMenuType order, one list layer each, exactly one shown at a time.
class ShopPopup : public PopupUI {
public:
    static constexpr std::string_view kOpenEffects[] = {"caster_happy", "bear_oder"};
    // Layers sit this far above the popup's base depth.
    static constexpr int kLayerDepth = 3;

    ShopPopup() = default;

    // Set in the layout, each may be missing: one layer per tab and the tab bar.
    std::vector<platform::Ref<ShopLayer>> m_layers;
    platform::Ref<vyToggleButtonsB> m_menu;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;

    // Switches an open shop to the tab without the tab bar's change event.
    void SetTabMenu(ShopMenuType menu);
    ShopMenuType tabMenu() const { return m_tabMenu; }

private:
    // The tab bar's change handler.
    void OnChangeTab(int index);
    void ShowLayer(int index);

    ShopMenuType m_tabMenu = ShopMenuType::Other;
};

}  // namespace Tollbrook
