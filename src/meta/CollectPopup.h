#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "services/PopupUI.h"
#include "widgets/vyToggleButtonsB.h"

namespace Tollbrook {

// The collection book: a tab per content layer (basic guests, special guests, decorations, cups, the
// farm's page), every table row shown whatever the player's progress. Opened without data it keeps the
// template's layers; with CollectPopupData it opens the given tab and shows or hides the customer and
// farm tab buttons.
class CollectPopup : public PopupUI {
public:
    static constexpr std::string_view kOpenEffect = "book_open";
    // Scroll panels draw above the popup's own depth band.
    static constexpr int kScrollDepth = 5;

    // Set in the layout; each may be missing.
    platform::Ref<vyToggleButtonsB> m_menu;
    // One content layer per tab, in tab order.
    std::vector<platform::Ref<platform::SceneObject>> m_layers;
    std::vector<platform::Ref<platform::UIPanel>> m_scrollViews;
    platform::Ref<platform::SceneObject> m_customerButtonObject;
    platform::Ref<platform::SceneObject> m_farmButtonObject;
    // One per "Cups" row in table order; extra labels keep their template text.
    std::vector<platform::Ref<platform::UILabel>> m_cupNameLabels;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    // Shows layer `index` and hides every other one.
    void selectLayer(int index);

protected:
    // The tab bar's first mark and the cup names, once the template is built.
    void Awake() override;
};

}  // namespace Tollbrook
