/*
 * Opens the shop at a requested tab and switches between its list layers. The ShopMenuType value
 * doubles as the index into the tab bar and into m_layers, so the layout must keep all three in
 * the same order. Opening, a tab change and SetTabMenu all record m_tabMenu and end in ShowLayer.
 */
#include "shop/ShopPopup.h"

#include <cstddef>
#include <utility>

#include "services/SoundManager.h"
#include "shop/ShopPopupData.h"

namespace Tollbrook {

void ShopPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                             PopupAction cancelAction, std::shared_ptr<Nullable> param) {
    for (std::string_view effect : kOpenEffects) PlayEffect(effect);
    // Null data and data of another type both give a null pointer here, and the shop opens at
    // Other.
    const auto* data = dynamic_cast<const ShopPopupData*>(popupData.get());
    m_tabMenu = data ? data->TabMenu : ShopMenuType::Other;
    const int tab = static_cast<int>(m_tabMenu);
    if (vyToggleButtonsB* menu = m_menu.get()) {
        menu->SetSelectIndex(tab);
        const platform::Ref<ShopPopup> self(this);
        menu->OnChange = [self](int index) {
            if (ShopPopup* popup = self.get()) popup->OnChangeTab(index);
        };
    }
    for (const platform::Ref<ShopLayer>& layer : m_layers)
        if (layer) layer->Init(LowDepth + kLayerDepth);
    ShowLayer(tab);
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

void ShopPopup::OnChangeTab(int index) {
    PlayEffect("btn_main");
    m_tabMenu = static_cast<ShopMenuType>(index);
    ShowLayer(index);
}

void ShopPopup::SetTabMenu(ShopMenuType menu) {
    m_tabMenu = menu;
    if (m_menu) m_menu->SetSelectIndex(static_cast<int>(menu));
    ShowLayer(static_cast<int>(menu));
}

// An index that matches no layer hides them all.
void ShopPopup::ShowLayer(int index) {
    for (size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i]) m_layers[i]->SetVisible(static_cast<int>(i) == index);
}

}  // namespace Tollbrook
