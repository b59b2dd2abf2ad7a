/*
 * Hands its item to the icon and passes taps on; a tap does not change the highlight, which
 * follows Select and Unselect.
 */
#include "meta/UpgradeListCell.h"

#include "services/SoundManager.h"

namespace Tollbrook {

UpgradeListCell::UpgradeListCell() {
    Method("onClick", &UpgradeListCell::onClick);
}

void UpgradeListCell::Show(const Tollbrook::UpgradeData* data) {
    m_data = data;
    Refresh();
}

void UpgradeListCell::Refresh() {
    if (!m_upgradeIconUI) return;
    // A null item gets scale 1 and is still passed on, which makes the icon hide its layouts.
    const float scale = m_data && m_data->ObjectType() == ObjectType::SideDish ? kSideDishScale : 1.0f;
    m_upgradeIconUI->Show(m_data, scale);
}

void UpgradeListCell::Select() {
    if (m_selectObject) m_selectObject->SetActive(true);
}

void UpgradeListCell::Unselect() {
    if (m_selectObject) m_selectObject->SetActive(false);
}

void UpgradeListCell::onClick() {
    PlayEffect("btn_main");
    if (OnClick) OnClick(this);
}

}  // namespace Tollbrook
