/*
 * Fills a scroll grid with one card per entry of the VipManager dictionary and passes later
 * refreshes on to those cards. The cards are created in Start and kept in m_cells, the list
 * Refresh walks. Opening raises the shared wealth bar above this popup, and OnDisable puts it back
 * to its default depth.
 */
#include "meta/VipPopup.h"

#include <utility>

#include "foundation/Util.h"
#include "meta/MainWealthUIManager.h"
#include "meta/VipRandomInvitePopup.h"
#include "progression/VipManager.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

void ButtonSound() {
    PlayEffect("btn_main");
}

}  // namespace

VipPopup::VipPopup() {
    Method("onClickRandomInvite", &VipPopup::onClickRandomInvite);
    Method("onClickInfo", &VipPopup::onClickInfo);
}

void VipPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                            PopupAction cancelAction, std::shared_ptr<Nullable> param) {
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
    if (MainWealthUIManager* wealth = MainWealthUIManager::Instance())
        wealth->SetDepth(LowDepth + kWealthDepthOffset);
    PlayEffect(kEffect);
}

void VipPopup::Start() {
    for (const auto& entry : VipManager::Instance()->Dict())
        if (VipCell* cell = getVipCell()) cell->Show(entry.second);
    if (m_grid) m_grid->reposition();
}

void VipPopup::OnDisable() {
    PopupUI::OnDisable();
    // HasInstance is asked first, so closing is harmless when the bar has already gone.
    if (MainWealthUIManager::HasInstance()) MainWealthUIManager::Instance()->SetDefaultDepth();
}

void VipPopup::Refresh() {
    PopupUI::Refresh();
    for (const platform::Ref<VipCell>& cell : m_cells)
        if (cell) cell->Refresh();
}

// Passes m_cells to CreateObject to take the new card; Refresh reaches the cards through that
// list.
VipCell* VipPopup::getVipCell() {
    if (!m_grid || !m_grid->m_grid) return nullptr;
    return Util::CreateObject<VipCell>(m_grid->m_grid->transform(), m_grid->scrollViewItem, &m_cells);
}

void VipPopup::onClickRandomInvite() {
    ButtonSound();
    auto* invite = dynamic_cast<VipRandomInvitePopup*>(PopupUI::ShowPopup(PopupType::VipRandomInvitePopup));
    // Runs after a result popup opens, so newly won guests show on the cards behind it.
    if (invite) invite->OnRefreshCallback = PopupAction(this, [this] { Refresh(); });
}

void VipPopup::onClickInfo() {
    ButtonSound();
    PopupUI::ShowPopup(PopupType::VipHelpPopup);
}

}  // namespace Tollbrook
