#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/BoosterPurchaseCell.h"
#include "meta/BoosterPurchasePopupData.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

// The town panel's booster popup: one cell per booster kind of the centred town.
class BoosterPurchasePopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "angel_tasty";
    static constexpr int kButtonValue = 5;

    BoosterPurchasePopup() = default;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_townNameLabel;
    platform::Ref<vyUIButton> m_button;
    std::vector<platform::Ref<BoosterPurchaseCell>> m_cells;
    std::shared_ptr<BoosterPurchasePopupData> popupData;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> data, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
};

}  // namespace Tollbrook
