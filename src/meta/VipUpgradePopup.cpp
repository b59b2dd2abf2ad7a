/*
 * Shows one guest with the price of the next level and raises the level on a tap. SetPopupInfo
 * stores the guest and draws it, and onClickUpgrade pays through the guest, then redraws the
 * opener's card and this popup. Both Refresh and the tap do nothing with the guest while
 * m_popupData or its Vip is empty.
 */
#include "meta/VipUpgradePopup.h"

#include <string>
#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/ui/UIRoot.h"
#include "progression/QBUtil.h"
#include "progression/Vip.h"
#include "services/SoundManager.h"

namespace Tollbrook {

VipUpgradePopup::VipUpgradePopup() {
    Method("onClickUpgrade", &VipUpgradePopup::onClickUpgrade);
}

void VipUpgradePopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                   PopupAction okAction, PopupAction cancelAction,
                                   std::shared_ptr<Nullable> param) {
    // Data of another type leaves the stored guest as it was; popupData itself stays intact for
    // the base call below.
    if (auto data = std::dynamic_pointer_cast<VipUpgradePopupData>(popupData)) m_popupData = std::move(data);
    Util::SetSkeletonDepth(m_effectSkeleton, LowDepth + 2);
    Refresh();
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

void VipUpgradePopup::Refresh() {
    PopupUI::Refresh();
    if (!m_popupData || !m_popupData->Vip) return;
    const Vip& vip = *m_popupData->Vip;
    if (m_vipInfoUI) m_vipInfoUI->Show(&vip);
    vyUIButton* button = m_upgradeButton.get();
    if (!button) return;
    // The last level has no price and takes no level-up, whatever the experience.
    const bool ready = vip.ValidEnchantExp();
    if (const EnchantStandardData* next = vip.NextEnchantStandardData()) {
        const std::string icon = QBUtil::GetWealthIcon(next->VipEnchantWealthType());
        // An icon named "gold" would become "gold_off" while the experience falls short; the price
        // is shown in both cases.
        button->SetIconSpriteName(ready ? icon : platform::Formatter::Format("{0}_off", icon));
        button->SetValue(platform::Formatter::Format("{0}", next->VipEnchantPrice()));
    } else {
        // With no next level the price is cleared and the icon keeps its last sprite.
        button->SetValue("");
    }
    button->Enabled(ready);
}

void VipUpgradePopup::onClickUpgrade() {
    if (isClosing() || !m_popupData || !m_popupData->Vip) return;
    // Pays and raises the level in one step, so both land in the same commit; a short payment opens the
    // shop prompt and changes nothing.
    if (!m_popupData->Vip->OnEnchant()) return;
    PlayEffect(kSound);
    // Follows a successful payment, so the card and this popup both redraw from the raised level.
    m_popupData->RefreshCallback();
    Refresh();
    platform::UIRoot::Broadcast("RefreshVipBadge");
    if (platform::SkeletonAnimation* effect = m_effectSkeleton.get()) {
        // The object is activated before its animation starts, and the forced Initialize lets a
        // second level-up replay the effect from the beginning.
        if (platform::SceneObject* obj = effect->sceneObject()) obj->SetActive(true);
        effect->Initialize(true);
        effect->state().SetAnimation(0, kEffectAnimation, false);
    }
}

}  // namespace Tollbrook
