/*
 * Runs the collection book's tabs. The handler attached in Awake turns a tab change into a click
 * sound and a layer switch, while opening with data sets the starting tab and its layer directly.
 */
#include "meta/CollectPopup.h"

#include <cstddef>
#include <utility>

#include "foundation/Util.h"
#include "progression/tables/CupTable.h"
#include "services/SoundManager.h"
#include "shift/CollectPopupData.h"

namespace Tollbrook {

void CollectPopup::Awake() {
    if (vyToggleButtonsB* menu = m_menu.get()) {
        // Marked before the handler is attached, so this first selection cannot reach the handler
        // below.
        menu->SetSelectIndex(0);
        const platform::Ref<CollectPopup> self(this);
        menu->OnChange = [self](int index) {
            CollectPopup* popup = self.get();
            if (!popup) return;
            if (SoundManager* sound = SoundManager::instance())
                sound->PlaySound(SoundType::effect, "btn_main", false);
            popup->selectLayer(index);
        };
    }
    const auto& cups = CupTable::Datas();
    for (size_t i = 0; i < cups.size() && i < m_cupNameLabels.size(); ++i)
        Util::SetUILabel(m_cupNameLabels[i], cups[i]->name());
}

void CollectPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                PopupAction okAction, PopupAction cancelAction,
                                std::shared_ptr<Nullable> param) {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, kOpenEffect, false);
    if (const auto* data = dynamic_cast<const CollectPopupData*>(popupData.get())) {
        if (vyToggleButtonsB* menu = m_menu.get()) {
            menu->SetSelectIndex(data->Index);
            // Switched here directly, so the layer follows the tab whether or not setting the
            // index raises OnChange.
            selectLayer(data->Index);
        }
        // The flag goes straight to SetActive: true shows both buttons and false hides them,
        // whatever its name suggests.
        if (m_customerButtonObject) m_customerButtonObject->SetActive(data->isHideCustomer);
        if (m_farmButtonObject) m_farmButtonObject->SetActive(data->isHideCustomer);
    }
    for (const platform::Ref<platform::UIPanel>& panel : m_scrollViews)
        Util::SetPanelDepth(panel, LowDepth + kScrollDepth);
    // Comes last because popupData is moved away here, and data points into the object it owns.
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

void CollectPopup::selectLayer(int index) {
    // An index without a layer hides them all: with 5 layers, neither 5 nor -1 matches.
    for (size_t i = 0; i < m_layers.size(); ++i)
        if (platform::SceneObject* layer = m_layers[i].get()) layer->SetActive(static_cast<int>(i) == index);
}

}  // namespace Tollbrook
