#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "progression/VipManager.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

class VipGainPopupData;

// The VIP invitations: a free normal single by video (a daily number of times), a normal ten for gold at a
// price that rises with each one bought, a rare single free once a day by video or for diamonds, and a
// rare ten for diamonds. A granted invitation opens its chest; the chest's animation event opens the
// result popup.
class VipRandomInvitePopup : public PopupUI {
public:
    static constexpr std::string_view kNormalPlacement = "Ads_celeb1";
    static constexpr std::string_view kRarePlacement = "Ads_superceleb1";
    static constexpr std::string_view kOpenAnimation = "open";
    static constexpr std::string_view kIdleAnimation = "idle";
    // A chest whose animation never raises its event (or a missing one) still shows the result and lets
    // the buttons take taps again after this many seconds.
    static constexpr float kChestEventTimeout = 3.0f;

    VipRandomInvitePopup();

    // Raised after each result popup opened from here; set by the opener.
    PopupAction OnRefreshCallback;

    // Set in the layout; each may be missing.
    platform::Ref<vyUIButton> m_normalButton_1;
    platform::Ref<vyUIButton> m_normalButton_10;
    platform::Ref<vyUIButton> m_rareButton_1;
    platform::Ref<vyUIButton> m_rareButton_10;
    platform::Ref<platform::SceneObject> m_rareSingleButtonAdObject;
    platform::Ref<platform::SceneObject> m_rareSingleButtonDiaObject;
    platform::Ref<platform::UILabel> m_normalSingleCountLabel;
    platform::Ref<platform::UILabel> m_rareSingleCountLabel;
    platform::Ref<platform::SkeletonAnimation> m_normalSkeleton;
    platform::Ref<platform::SkeletonAnimation> m_rareSkeleton;

    void refreshNormalButton();
    void refreshRareButton();

    void onClickNormalSingle();
    void onClickNormalMulti();
    void onClickRareSingle();
    void onClickRareMulti();
    void onClickInfo();

    void _gachaNormalSingle();
    void _rareSingle(bool ad);

    // False from a tap on an invitation until it ends; every invitation button is ignored meanwhile.
    bool validTouch() const { return m_validTouch; }

protected:
    void Start() override;

private:
    void OpenChest(const platform::Ref<platform::SkeletonAnimation>& chest, VipManager::VipList vips,
                   VipGachaType type, int count);
    void OnChestEvent();
    void OnChestTimeout();
    void ShowResult();

    bool m_validTouch = true;
    // The result waiting for its chest's event.
    std::shared_ptr<VipGainPopupData> m_pendingResult;
    platform::ScopedConnection m_chestEvent;
};

}  // namespace Tollbrook
