#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "platform/base/ProcessState.h"

namespace Tollbrook {

class TutorialData;

// The day's three quests; also the index of the HUD's day-quest cells.
enum class StageQuestType { NumberOfGuests = 0, Satisfaction = 1, MaterialWaste = 2, None = 3 };

template <>
struct EnumNames<StageQuestType> {
    static constexpr std::pair<StageQuestType, std::string_view> members[] = {
        {StageQuestType::NumberOfGuests, "NumberOfGuests"},
        {StageQuestType::Satisfaction, "Satisfaction"},
        {StageQuestType::MaterialWaste, "MaterialWaste"},
        {StageQuestType::None, "None"},
    };
};

// The few calls from the player state into the shift above it. The shift layer installs them when it
// starts; until then each does nothing or answers "no step", which is also what holds outside a shift.
struct ShiftHooks {
    // Installed by the shift's HUD, GameUI, forwarding to GameUI.Instance.
    struct GameUIHooks {
        // Shows the fail mark of that day-quest cell; a type at or past the cells does nothing.
        std::function<void(StageQuestType)> FailQuest = [](StageQuestType) {};
        // The shift's pause (nothing while its pause popup is open or a tutorial step plays).
        std::function<void()> onClickPause = [] {};
    };
    // Installed by the shift's tutorial step driver, TutorialManager, forwarding to its Instance.
    struct TutorialManagerHooks {
        // Reads the last finished step from "SAVE_TUTORIAL_MANAGER_KEY" (0 when absent); writes nothing.
        std::function<void()> LoadDatas = [] {};
        // The step being shown, or nullptr when none is.
        std::function<const TutorialData*()> CurrentTutorialData = []() -> const TutorialData* {
            return nullptr;
        };
    };

    GameUIHooks GameUI;
    TutorialManagerHooks TutorialManager;

    // Made on first use, registering its reset with ProcessState.
    static ShiftHooks& hooks() {
        static ShiftHooks s_hooks = [] {
            platform::ProcessState::Register(&ResetForTest);
            return ShiftHooks{};
        }();
        return s_hooks;
    }
    // Tests only: the neutral defaults again.
    static void ResetForTest() { hooks() = ShiftHooks{}; }
};

}  // namespace Tollbrook
