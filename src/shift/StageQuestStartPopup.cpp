/*
 * Fills the stage start popup from the entered town: its name and day, then the quest cells and
 * the boosters.
 */
#include "shift/StageQuestStartPopup.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/tables/TownData.h"
#include "services/LangPack.h"

namespace Tollbrook {

void StageQuestStartPopup::Start() {
    const std::shared_ptr<Town>& town = QBUser::EnterTown;
    if (town) {
        if (const TownData* row = town->TownData()) Util::SetUILabel(m_townNameLabel, row->name_eng());
        // The day about to be played: the town has not counted it yet.
        const int32_t day = platform::Numbers::WrapAdd(town->BusinessDays(), int32_t{1});
        // With 4 days counted the title shows day 5.
        Util::SetUILabel(m_titleLabel, platform::Formatter::Format(LangPack::Get(kTitleKey), day));
    }
    // The index is cast straight to the quest type, so the layout's cell order has to follow the
    // enum.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i]) m_cells[i]->Show(static_cast<StageQuestType>(i));
    // Runs without an entered town too, so SetTown can receive null.
    if (m_boosterThumbnailUI) m_boosterThumbnailUI->SetTown(town);
}

}  // namespace Tollbrook
