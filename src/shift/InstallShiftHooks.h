#pragma once

namespace Tollbrook {

// The shift's answers to the calls from the layers below it: the tutorial's step queries (ShiftHooks'
// TutorialManager, the back key's tutorial check) and the back key's pause, which goes to the HUD's pause
// hook so the HUD installs its pause in one place. Called once at start-up; installing again changes
// nothing.
void InstallShiftHooks();

}  // namespace Tollbrook
