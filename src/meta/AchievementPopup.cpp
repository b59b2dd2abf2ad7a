/*
 * Fills a scroll grid with one cell per achievement, in sorted order. SetPopupInfo copies and
 * sorts the manager's list, has createCell build a cell for each entry, lays out the grid and then
 * hands the popup arguments to the base class.
 */
#include "meta/AchievementPopup.h"

#include <algorithm>
#include <utility>

#include "foundation/Util.h"
#include "progression/Achievement.h"
#include "progression/AchievementManager.h"
#include "services/SoundManager.h"

namespace Tollbrook {

AchievementCell* AchievementPopup::createCell() {
    if (!m_grid || !m_grid->scrollViewItem) return nullptr;
    return Util::CreateObject<AchievementCell>(
        m_grid->m_grid ? m_grid->m_grid->transform() : m_grid->transform(), m_grid->scrollViewItem, &m_cells);
}

void AchievementPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                    PopupAction okAction, PopupAction cancelAction,
                                    std::shared_ptr<Nullable> param) {
    PlayEffect(kEffect);
    // A copy is sorted: the manager's list keeps the order its entry is saved and booked in.
    std::vector<std::shared_ptr<Achievement>> shown = AchievementManager::Instance()->Datas();
    // The lower status number comes first and equal statuses go by ID, so 3 precedes 7.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        if (a->status() != b->status()) return static_cast<int>(a->status()) < static_cast<int>(b->status());
        return a->ID() < b->ID();
    });
    // A null cell, from a missing grid or item template, skips that achievement. The move empties
    // just the local copy's pointer.
    for (std::shared_ptr<Achievement>& achievement : shown)
        if (AchievementCell* cell = createCell())
            cell->Show(std::move(achievement), LowDepth + kCellDepthOffset);
    if (m_grid) m_grid->reposition();
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
