/*
 * Sets a day-quest cell to its starting state, then changes its text or raises its cross, which
 * stays up until the next Show.
 */
#include "shift/IngameQuestCell.h"

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/QBUser.h"
#include "progression/tables/StageData.h"

namespace Tollbrook {

void IngameQuestCell::Show(StageQuestType type) {
    // A target of 12 starts as 0/12; without an entered stage the label is not written.
    if (type == StageQuestType::NumberOfGuests)
        if (const StageData* stage = QBUser::EnterStageData)
            SetText(platform::Formatter::Format(kGuestCountFormat, 0, stage->QuestGuestCount()));
    if (m_failObject) m_failObject->SetActive(false);
}

void IngameQuestCell::SetText(std::string_view s) {
    Util::SetUILabel(m_valueLabel, s);
}

void IngameQuestCell::Fail() {
    if (m_failObject) m_failObject->SetActive(true);
}

}  // namespace Tollbrook
