/*
 * Fills the popup from the town in its TownQuestPopupData, then hands all arguments on to PopupUI.
 * The record numbers go to the labels, and each quest row of the town gets one cell in the grid. A
 * claim in a cell runs the opener's callback through the cell's OnRefresh.
 */
#include "meta/TownQuestPopup.h"

#include <functional>
#include <utility>

#include "foundation/Util.h"
#include "meta/TownPopupDatas.h"
#include "platform/base/Formatter.h"
#include "progression/AchievementType.h"
#include "progression/Town.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/tables/TownData.h"
#include "services/SoundManager.h"

namespace Tollbrook {

void TownQuestPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                  PopupAction okAction, PopupAction cancelAction,
                                  std::shared_ptr<Nullable> param) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);
    // Missing data or data of another type gives null here; the popup then stays unfilled, but the
    // base call still runs.
    const auto* data = dynamic_cast<const TownQuestPopupData*>(popupData.get());
    if (data && data->Town) {
        const Town& town = *data->Town;
        const TownData* row = town.TownData();
        const std::shared_ptr<TownRecord> record = TownRecordManager::Instance()->Get(town.ID());
        if (row) Util::SetUILabel(m_townNameLabel, row->name_eng());
        // Without a record all four numbers keep their layout text, business days included,
        // although that one comes from the town.
        if (record) {
            Util::SetUILabel(m_highScoreLabel,
                             platform::Formatter::Format("{0}", record->Get(AchievementType::HighScore)));
            Util::SetUILabel(m_businessDaysLabel, platform::Formatter::Format("{0}", town.BusinessDays()));
            Util::SetUILabel(m_totalGuestLabel,
                             platform::Formatter::Format("{0}", record->Get(AchievementType::Guest)));
            Util::SetUILabel(m_gainGoldLabel,
                             platform::Formatter::Format("{0}", record->Get(AchievementType::GainGold)));
        }
        if (m_grid && row) {
            const TownQuestManager* quests = TownQuestManager::Instance();
            // Copied so that the cells' handlers hold the callback themselves and do not reach
            // into the popup data.
            const std::function<void()> onRefresh = data->OnRefesh;
            m_cells.reserve(row->TownQuestDatas().size());
            for (const auto& questRow : row->TownQuestDatas()) {
                TownQuestCell* cell = Util::CreateObject<TownQuestCell>(
                    m_grid->m_grid ? m_grid->m_grid->transform() : m_grid->transform(),
                    m_grid->scrollViewItem, &m_cells);
                if (!cell) continue;
                std::shared_ptr<TownQuest> quest = quests->Get(town.ID(), questRow->Index());
                if (!quest) {
                    // A row without a quest still takes its place in the grid, which keeps the
                    // cells in the order of the rows.
                    cell->ShowEmpty();
                    continue;
                }
                cell->Show(std::move(quest), LowDepth + kCellDepthOffset);
                cell->OnRefresh = [onRefresh] {
                    if (onRefresh) onRefresh();
                };
            }
            // Laid out once, after all the cells exist.
            m_grid->reposition();
        }
    }
    // The popup data is moved away last, because data and town above point into it.
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
