#include "shift/InstallShiftHooks.h"

#include <gtest/gtest.h>

#include "platform/base/ProcessState.h"
#include "progression/ShiftHooks.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

struct InstallShiftHooksTest : ::testing::Test {
    InstallShiftHooksTest() { platform::ProcessState::ResetAll(); }
    ~InstallShiftHooksTest() override { platform::ProcessState::ResetAll(); }
};

// The HUD hooks only ShiftHooks' pause; the back key reaches whichever pause is hooked when it is pressed.
TEST_F(InstallShiftHooksTest, TheBackKeysPauseIsTheHudsPauseHookAtThePress) {
    InstallShiftHooks();
    int pauses = 0;
    UIManager::backKeyHooks().onClickPause();
    EXPECT_EQ(pauses, 0);

    ShiftHooks::hooks().GameUI.onClickPause = [&pauses] { ++pauses; };
    UIManager::backKeyHooks().onClickPause();
    EXPECT_EQ(pauses, 1);

    // Installing again keeps the forwarding; an unhooked HUD pauses nothing.
    InstallShiftHooks();
    UIManager::backKeyHooks().onClickPause();
    EXPECT_EQ(pauses, 2);
    ShiftHooks::hooks().GameUI = ShiftHooks::GameUIHooks{};
    UIManager::backKeyHooks().onClickPause();
    EXPECT_EQ(pauses, 2);
}

TEST_F(InstallShiftHooksTest, TheTutorialQueriesAnswerNoStepWithoutOne) {
    InstallShiftHooks();
    EXPECT_EQ(ShiftHooks::hooks().TutorialManager.CurrentTutorialData(), nullptr);
    EXPECT_FALSE(UIManager::backKeyHooks().isTutorialShowing());
}

}  // namespace
}  // namespace Tollbrook
