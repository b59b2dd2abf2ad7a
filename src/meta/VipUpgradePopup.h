#pragma once

#include <memory>
#include <string_view>

#include "meta/VipInfoUI.h"
#include "meta/VipUpgradePopupData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

// Levels one won VIP guest up: its info block and a button with the next level's price, enabled while the
// experience covers the level. The player may level up several times while it is open.
class VipUpgradePopup : public PopupUI {
public:
    static constexpr std::string_view kEffectAnimation = "animation";
    static constexpr std::string_view kSound = "upgrade";

    VipUpgradePopup();

    // Set in the layout; each may be missing.
    platform::Ref<VipInfoUI> m_vipInfoUI;
    platform::Ref<vyUIButton> m_upgradeButton;
    platform::Ref<platform::SkeletonAnimation> m_effectSkeleton;
    std::shared_ptr<VipUpgradePopupData> m_popupData;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    void Refresh() override;

    void onClickUpgrade();
};

}  // namespace Tollbrook
