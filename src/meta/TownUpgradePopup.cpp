/*
 * Shows a town's items by pairing each cell with the enchant id at the same index of the town's
 * row, and keeps the town's stars in step with their levels. SetPopupInfo fills the view on
 * opening; afterwards a purchase in a cell comes back through OnRefresh, which recounts the stars
 * and plays the character's reaction. Levels are read through EnchantManager on each count, not
 * cached here.
 */
#include "meta/TownUpgradePopup.h"

#include <cstdint>
#include <utility>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "meta/TownPopupDatas.h"
#include "platform/base/Formatter.h"
#include "platform/base/Parse.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"
#include "services/SoundManager.h"

namespace Tollbrook {

TownUpgradePopup::TownUpgradePopup() {
    Method("onClickTempDay", &TownUpgradePopup::onClickTempDay);
}

// The flag keeps the wiring to one pass, however often SetPopupInfo runs on this popup.
void TownUpgradePopup::WireCells() {
    if (m_cellsWired) return;
    m_cellsWired = true;
    const platform::Ref<TownUpgradePopup> self(this);
    for (const platform::Ref<TownUpgradeCell>& cell : m_cells) {
        if (!cell) continue;
        cell->OnRefresh = [self] {
            if (!self) return;
            self->Refresh();
            self->Cheer();
        };
    }
}

void TownUpgradePopup::Cheer() {
    if (!m_characterSkeleton) return;
    m_characterSkeleton->Initialize(true);
    m_characterSkeleton->state().SetAnimation(0, "action", false);
    // The idle loop is queued on the same track, so it takes over once the single run of the
    // action ends.
    m_characterSkeleton->state().AddAnimation(0, "idle", true, 0);
}

// An id without a record adds nothing, and a missing town, row or manager gives 0. Levels 3, 2, 4
// and 1 sum to 10, which Stars turns into 10 / 4 = 2 whole stars.
int TownUpgradePopup::LevelSum() const {
    if (!m_town) return 0;
    const TownData* row = m_town->TownData();
    const EnchantManager* enchants = EnchantManager::Instance();
    if (!row || !enchants) return 0;
    int sum = 0;
    for (const int id : row->EnchantIDs())
        if (const std::shared_ptr<EnchantEntity> ee = enchants->Get(id)) sum += ee->Enchant();
    return sum;
}

void TownUpgradePopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                    PopupAction okAction, PopupAction cancelAction,
                                    std::shared_ptr<Nullable> param) {
    WireCells();
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);
    // Data of another type, or none, leaves the town and cells as they were; the base call at the
    // end still runs.
    const auto* data = dynamic_cast<const TownUpgradePopupData*>(popupData.get());
    if (data && data->Town) {
        m_town = data->Town;
        const std::shared_ptr<const TownData> row = TownTable::GetShared(m_town->ID());
        if (row) Util::SetUILabel(m_titleLabel, row->name_eng());
        const EnchantManager* enchants = EnchantManager::Instance();
        for (size_t i = 0; i < m_cells.size(); ++i) {
            TownUpgradeCell* cell = m_cells[i].get();
            if (!cell) continue;
            std::shared_ptr<EnchantEntity> ee;
            // Cells beyond the end of the id list get no record and fall through to ShowEmpty.
            if (row && enchants && i < row->EnchantIDs().size()) ee = enchants->Get(row->EnchantIDs()[i]);
            // A row without an item must not offer an upgrade the layout's button would pretend.
            if (ee)
                cell->Show(row, std::move(ee));
            else
                cell->ShowEmpty();
        }
        if (m_stars) m_stars->Show(static_cast<float>(Stars(LevelSum())));
        if (Config::DEVELOPMENT && m_input)
            m_input->value(platform::Formatter::Format("{0}Day", m_town->BusinessDays()));
        if (m_cheatObject) m_cheatObject->SetActive(Config::DEVELOPMENT);
    }
    // Must stay last: data points into popupData, which is moved away here.
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

// The cells are not redrawn here, because a cell refreshes itself before it raises OnRefresh.
void TownUpgradePopup::Refresh() {
    PopupUI::Refresh();
    if (m_town && m_stars) m_stars->Show(static_cast<float>(Stars(LevelSum())));
}

void TownUpgradePopup::onClickTempDay() {
    if (!Config::DEVELOPMENT || !m_input || !m_town || m_input->value().empty()) return;
    int32_t days = 0;
    // Parsing into a local means that text which is no number leaves the town unchanged and
    // nothing is saved.
    if (!platform::TryParseInt32(m_input->value(), days)) return;
    m_town->BusinessDays(days);
    TownManager::Instance()->SaveDatas();
    Refresh();
}

}  // namespace Tollbrook
