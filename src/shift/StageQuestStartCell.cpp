/*
 * Writes a day quest's text into its label, with the guest quest filled from the entered stage and
 * the others looked up by name.
 */
#include "shift/StageQuestStartCell.h"

#include <cstdint>

#include "foundation/EnumNames.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/QBUser.h"
#include "progression/tables/StageData.h"
#include "services/LangPack.h"

namespace Tollbrook {

void StageQuestStartCell::Show(StageQuestType type) {
    Util::SetUILabel(m_textLabel, QuestText(type));
}

std::string StageQuestStartCell::QuestText(StageQuestType type) {
    if (type == StageQuestType::NumberOfGuests) {
        const int32_t guests = QBUser::EnterStageData ? QBUser::EnterStageData->QuestGuestCount() : 0;
        return platform::Formatter::Format(LangPack::Get(kGuestCountKey), guests);
    }
    // The key is built from the member name first, so renaming a quest type also changes the
    // language entry it needs.
    return LangPack::Get(platform::Formatter::Format(kQuestKeyFormat, EnumToString(type)));
}

}  // namespace Tollbrook
