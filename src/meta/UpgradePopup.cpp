/*
 * Builds the scrolling list of offered upgrade items and shows the selected item's rows, name,
 * icon and stars beside it. Start creates one list cell per offered table row; a click goes to
 * Select, which shows a plain item directly and sends a Link item through SelectTown to the
 * sub-item of one town. m_selectUpgradeData is the item picked in the list, while
 * m_currentViewUpgradeData is what the right side shows, so the two can differ for a Link item. A
 * refresh raised by an upgrade row reaches OnRefreshCell, which redraws the icon, list cell and
 * stars.
 */
#include "meta/UpgradePopup.h"

#include <cmath>
#include <utility>

#include "foundation/Util.h"
#include "progression/EnchantManager.h"
#include "progression/TownManager.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/UpgradeTable.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

struct LevelSum {
    float sum = 0;
    float total = 0;
    size_t n = 0;
};

// Levels and highest levels over the item's upgrades; an id without a record counts in n only.
LevelSum SumLevels(const UpgradeData& data) {
    LevelSum s;
    if (!data.EnchantEntitys()) return s;
    s.n = data.EnchantEntitys()->size();
    for (int id : *data.EnchantEntitys()) {
        const std::shared_ptr<EnchantEntity> ee = EnchantManager::Instance()->Get(id);
        if (!ee) continue;
        s.sum += static_cast<float>(ee->Enchant());
        // Without a data row the level still counts in sum, but nothing is added to total.
        if (const EnchantEntityData* row = ee->EnchantEntityData())
            s.total += static_cast<float>(row->MaxLevel());
    }
    return s;
}

}  // namespace

void UpgradePopup::Awake() {
    PopupUI::Awake();
    // The callbacks hold a Ref instead of a bare this and test it on each call, so they do nothing
    // once it no longer yields the popup.
    platform::Ref<UpgradePopup> self(this);
    if (UpgradeSelectTownUI* tabs = m_upgradeSelectTownUI.get())
        tabs->OnChange = [self](int index) {
            if (UpgradePopup* popup = self.get()) popup->SelectTown(index);
        };
    for (const platform::Ref<UpgradeCell>& cell : m_upgradeCells)
        if (cell)
            cell->OnRefresh = [self](UpgradeCell* c) {
                if (UpgradePopup* popup = self.get()) popup->OnRefreshCell(c);
            };
}

void UpgradePopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                PopupAction okAction, PopupAction cancelAction,
                                std::shared_ptr<Nullable> param) {
    for (const platform::Ref<UpgradeCell>& cell : m_upgradeCells)
        if (cell) cell->SetDepth(LowDepth + 5);
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

bool UpgradePopup::IsListed(const UpgradeData& data) {
    bool owned = false;
    int days = 0;
    // An item without a known lock town, or whose town has no record, is judged as not owned with
    // 0 business days.
    if (data.LockTownID() > 0 && TownTable::GetData(data.LockTownID()))
        if (const std::shared_ptr<Town> town = TownManager::Instance()->Get(data.LockTownID())) {
            owned = town->isPurchase();
            days = town->BusinessDays();
        }
    return data.IsOffered(owned, days);
}

void UpgradePopup::Start() {
    PopupUI::Start();
    PlayEffect("angel_hello");
    const auto& rows = UpgradeTable::Datas();
    for (size_t p = 0; p < rows.size(); ++p) {
        const UpgradeData* row = rows[p].get();
        if (!row || !IsListed(*row)) continue;
        UpgradeListCell* cell = getUpgradeListCell();
        if (!cell) continue;
        cell->Show(row);
        // Only the table's first row opens selected; a locked first row leaves the right side empty.
        if (p == 0) Select(cell);
    }
    // Laid out once, after all the cells have been added.
    if (m_listGrid) m_listGrid->reposition();
}

UpgradeListCell* UpgradePopup::getUpgradeListCell() {
    ScrollViewGrid* list = m_listGrid.get();
    if (!list || !list->m_grid || !list->scrollViewItem) return nullptr;
    UpgradeListCell* cell =
        Util::CreateObject<UpgradeListCell>(list->m_grid->transform(), list->scrollViewItem, &m_listCells);
    if (!cell) return nullptr;
    platform::Ref<UpgradePopup> self(this);
    cell->OnClick = [self](UpgradeListCell* c) {
        if (UpgradePopup* popup = self.get()) popup->Select(c);
    };
    return cell;
}

void UpgradePopup::Select(UpgradeListCell* cell) {
    // Unselecting comes first, so clicking the cell that is already selected leaves it marked.
    if (UpgradeListCell* previous = m_selectCell.get()) previous->Unselect();
    m_selectCell = cell;
    if (cell) cell->Select();
    const UpgradeData* data = cell ? cell->UpgradeData() : nullptr;
    // A second click on the same item stops here and keeps the town tab the player chose; going on
    // would jump back to town 0.
    if (!data || data == m_selectUpgradeData) return;
    // Must be set before SelectTown, which reads the item from this field.
    m_selectUpgradeData = data;
    if (data->UpgradeViewType() == UpgradeViewType::Link) {
        if (m_upgradeSelectTownUI) m_upgradeSelectTownUI->SetSelectIndex(0);
        // Called directly, so the first town's sub-item is shown even when no tab row is set.
        SelectTown(0);
    } else {
        _showSelectUpgradeList(data);
    }
    if (m_upgradeSelectTownUI) m_upgradeSelectTownUI->SetUpgradeData(data);
}

void UpgradePopup::SelectTown(int index) {
    PlayEffect("btn_main");
    const UpgradeData* item = m_selectUpgradeData;
    if (!item || !item->EnchantEntitys() || index < 0) return;
    const std::vector<int>& ids = *item->EnchantEntitys();
    if (static_cast<size_t>(index) >= ids.size()) return;
    // A Link item's ids name rows of UpgradeTable, not enchant records: with ids {11, 12}, index 1
    // shows row 12.
    if (const UpgradeData* sub = UpgradeTable::GetData(ids[static_cast<size_t>(index)]))
        _showSelectUpgradeList(sub);
}

void UpgradePopup::_showSelectUpgradeList(const UpgradeData* data) {
    m_currentViewUpgradeData = data;
    if (data) {
        Util::SetUILabel(m_selectNameLabel, data->name());
        // Declared outside the expression because ids may refer to it for the rest of the block.
        const std::vector<int> none;
        const std::vector<int>& ids = data->EnchantEntitys() ? *data->EnchantEntitys() : none;
        for (size_t i = 0; i < m_upgradeCells.size(); ++i) {
            UpgradeCell* cell = m_upgradeCells[i].get();
            if (!cell) continue;
            std::shared_ptr<EnchantEntity> ee =
                i < ids.size() ? EnchantManager::Instance()->Get(ids[i]) : nullptr;
            if (ee) {
                cell->Show(std::move(ee), data, static_cast<int>(i));
            } else {
                cell->Hide();
            }
        }
        if (m_upgradeCellGrid) m_upgradeCellGrid->Reposition();
        ShowStars(data);
        // The width stays and the height follows the number of ids: three ids give 3 * 100 + 20 =
        // 320.
        if (platform::UISprite* bg = m_upgradeBgSprite.get())
            bg->SetDimensions(bg->width(), static_cast<int>(ids.size()) * kRowHeight + kBgPadding);
    }
    // Outside the null check, so the icon is also told when there is no item to show.
    if (m_selectUpgradeIconUI) m_selectUpgradeIconUI->Show(data, 1.0f);
}

void UpgradePopup::ShowStars(const UpgradeData* data) {
    StarListUI* stars = m_selectStarListUI.get();
    if (!stars || !data) return;
    // Two upgrades at levels 3 and 4 with highest levels 5 and 10 give sum 7, total 15 and n 2:
    // the maximum is 7.5 rounded up to 8 stars, and 3.5 of them are filled.
    const LevelSum s = SumLevels(*data);
    // An item without upgrades has no average: no stars rather than a division by zero.
    const int max = s.n == 0 ? 0 : static_cast<int>(std::ceil(s.total / static_cast<float>(s.n)));
    stars->sceneObject()->SetActive(max > 0);
    // Past this point n is above zero, which the division below relies on.
    if (max <= 0) return;
    stars->SetMax(max);
    stars->Show(s.sum / static_cast<float>(s.n));
}

void UpgradePopup::OnRefreshCell(UpgradeCell*) {
    if (m_selectUpgradeIconUI) m_selectUpgradeIconUI->Refresh();
    if (UpgradeListCell* cell = m_selectCell.get()) cell->Refresh();
    if (const UpgradeData* shown = m_currentViewUpgradeData) {
        if (m_upgradeCellGrid) m_upgradeCellGrid->Reposition();
        ShowStars(shown);
    }
    if (platform::SkeletonAnimation* guide = m_characterSkeleton.get()) {
        // The forced Initialize comes before the track calls because it rebuilds the animation
        // state they work on; "action" then plays once and "ilde" is queued behind it as a loop.
        guide->Initialize(true);
        guide->state().SetAnimation(0, "action", false);
        guide->state().AddAnimation(0, "ilde", true, 0);
    }
}

}  // namespace Tollbrook
