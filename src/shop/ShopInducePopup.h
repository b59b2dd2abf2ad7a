#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "progression/WealthType.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The lacking-currency popup: names the currency that ran short and leads to the shop tab that sells it,
// or to the free video rows.
class ShopInducePopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "btn_fail";

    ShopInducePopup();

    // Set in the layout; may be missing.
    platform::Ref<platform::UILabel> m_descLabel;
    Tollbrook::WealthType WealthType = Tollbrook::WealthType::Gold;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;

    // The go-to-shop button: the tab of the lacking currency.
    void onClick();
    // The free-rewards button: the Other tab.
    void onClickFree();
};

}  // namespace Tollbrook
