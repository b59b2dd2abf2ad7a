#include "shift/InstallShiftHooks.h"

#include "progression/ShiftHooks.h"
#include "services/UIManager.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

void InstallShiftHooks() {
    TutorialManager::InstallHooks();
    // Read at the press: the HUD hooks and unhooks its pause as shifts come and go.
    UIManager::backKeyHooks().onClickPause = [] { ShiftHooks::hooks().GameUI.onClickPause(); };
}

}  // namespace Tollbrook
