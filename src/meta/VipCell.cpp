/*
 * Draws one guest card from its Vip and opens the level-up popup for a guest that is won. Show
 * stores the guest, and Refresh derives everything from it, so it can be run again after a change.
 */
#include "meta/VipCell.h"

#include <cstddef>
#include <utility>

#include "meta/VipUpgradePopupData.h"
#include "progression/Vip.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook {

VipCell::VipCell() {
    Method("onClickUpgrade", &VipCell::onClickUpgrade);
}

void VipCell::Show(std::shared_ptr<Vip> vip) {
    m_vip = std::move(vip);
    Refresh();
}

void VipCell::Refresh() {
    const Vip* vip = m_vip.get();
    const bool won = vip && vip->isPurchase();
    // Grade 5 gives cover 2; -1 matches no index, so a guest without a data row gets no cover.
    const int cover = vip && vip->VipData() ? VipInfoUI::GradeMarks(vip->VipData()->Grade()) : -1;
    for (std::size_t i = 0; i < m_covers.size(); ++i)
        if (m_covers[i]) m_covers[i]->SetActive(vip && !won && static_cast<int>(i) == cover);
    if (m_emptyObject) m_emptyObject->SetActive(vip && !won);
    if (m_upgradeButton) m_upgradeButton->Enabled(won);
    if (m_vipInfoUI) m_vipInfoUI->Show(vip);
}

void VipCell::onClickUpgrade() {
    PlayEffect("btn_main");
    if (!m_vip || !m_vip->isPurchase()) return;
    // The popup gets a callback to Refresh, so this card can be redrawn after a level-up.
    PopupUI::ShowPopup(PopupType::VipUpgradePopup, std::make_shared<VipUpgradePopupData>(
                                                       m_vip, PopupAction(this, [this] { Refresh(); })));
}

}  // namespace Tollbrook
