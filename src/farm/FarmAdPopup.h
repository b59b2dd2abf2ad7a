#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The offer to shorten a growing crop by a rewarded video; its confirm button is the base OK.
class FarmAdPopup : public PopupUI {
public:
    FarmAdPopup();

    platform::Ref<platform::UISprite> m_iconSprite;
    platform::Ref<platform::UILabel> m_descLabel;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> data, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    void onClickAD() {}
};

}  // namespace Tollbrook
