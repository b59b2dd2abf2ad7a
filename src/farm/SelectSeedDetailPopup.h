/*
 * Declares the popup that confirms a seed purchase: SetPopupInfo keeps the offered crop, and
 * onClickPurchase charges for it and runs the opener's action.
 */
#pragma once

#include <memory>

#include "farm/SelectSeedDetailPopupData.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

// One seed's grow time, harvest and price, with the button that pays for it.
class SelectSeedDetailPopup : public PopupUI {
public:
    SelectSeedDetailPopup();

    platform::Ref<platform::UISprite> m_materialIconSprite;
    // Gets the same picture as m_materialIconSprite.
    platform::Ref<platform::UISprite> m_materialIconSubSprite;
    platform::Ref<platform::UILabel> m_descLabel;
    platform::Ref<platform::UILabel> m_timeTextLabel;
    platform::Ref<platform::UILabel> m_timeValueLabel;
    platform::Ref<platform::UILabel> m_rewardTextLabel;
    platform::Ref<platform::UILabel> m_rewardValueLabel;
    platform::Ref<vyUIButton> m_button;
    // Null until SetPopupInfo has received seed data; a purchase needs both this and its crop.
    std::shared_ptr<SelectSeedDetailPopupData> m_popupData;

    // Must run before a purchase, since it stores the crop and passes on the action that plants
    // it.
    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> data, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    void onClickPurchase();
};

}  // namespace Tollbrook
