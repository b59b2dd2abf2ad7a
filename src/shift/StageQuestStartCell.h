#pragma once

#include <string>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "progression/ShiftHooks.h"

namespace Tollbrook {

// One day quest on the stage start popup.
class StageQuestStartCell : public TBBehaviour {
public:
    static constexpr std::string_view kGuestCountKey = "StageQuestStartPopup_NumberOfGuests";
    static constexpr std::string_view kQuestKeyFormat = "StageQuestStartPopup_{0}";

    // Set in the layout.
    platform::Ref<platform::UILabel> m_textLabel;

    void Show(StageQuestType type);

    // The quest's line, shared with the result popup's cells: the guest count of the entered stage, or
    // the text keyed by the quest's member name.
    static std::string QuestText(StageQuestType type);
};

}  // namespace Tollbrook
