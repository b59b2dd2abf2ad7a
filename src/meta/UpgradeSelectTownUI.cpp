/*
 * Passes tab choices from the toggle menu on to OnChange and decides which town tabs are visible.
 * Tab i stands for the item's id i, and a hidden tab keeps its place, so the index raised by the
 * menu can be used directly on the item's id list.
 */
#include "meta/UpgradeSelectTownUI.h"

#include <memory>

#include "progression/TownManager.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/UpgradeTable.h"

namespace Tollbrook {

void UpgradeSelectTownUI::Awake() {
    if (vyToggleButtonsB* menu = m_townMenu.get()) {
        platform::Ref<UpgradeSelectTownUI> self(this);
        menu->OnChange = [self](int index) {
            if (UpgradeSelectTownUI* ui = self.get())
                if (ui->OnChange) ui->OnChange(index);
        };
    }
}

void UpgradeSelectTownUI::SetSelectIndex(int v) {
    if (m_townMenu) m_townMenu->SetSelectIndex(v);
}

void UpgradeSelectTownUI::SetUpgradeData(const UpgradeData* data) {
    m_upgradeData = data;
    if (!data) return;
    const bool link = data->UpgradeViewType() == UpgradeViewType::Link;
    // Items of other view types also arrive here, and this hides the row for them.
    SetVisible(link);
    if (!link) return;
    const std::vector<int> none;
    const std::vector<int>& ids = data->EnchantEntitys() ? *data->EnchantEntitys() : none;
    for (size_t i = 0; i < m_townButtons.size(); ++i) {
        UpgradeSelecTownButton* tab = m_townButtons[i].get();
        if (!tab) continue;
        // Each tab is resolved from id to sub-item to lock town to town record; a gap at any step
        // hides the tab.
        const UpgradeData* sub = i < ids.size() ? UpgradeTable::GetData(ids[i]) : nullptr;
        const TownData* town = sub ? TownTable::GetData(sub->LockTownID()) : nullptr;
        const std::shared_ptr<Town> owned = town ? TownManager::Instance()->Get(town->id()) : nullptr;
        if (town && owned && owned->isPurchase()) {
            tab->Show(town->name_eng());
        } else {
            tab->Hide();
        }
    }
}

void UpgradeSelectTownUI::Show() {
    SetVisible(true);
}

void UpgradeSelectTownUI::Hide() {
    SetVisible(false);
}

void UpgradeSelectTownUI::SetVisible(bool b) {
    sceneObject()->SetActive(b);
}

}  // namespace Tollbrook
