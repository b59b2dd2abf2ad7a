#include "layouts/GameStart.h"

#include <gtest/gtest.h>

#include "platform/base/ProcessState.h"
#include "progression/QBUser.h"
#include "progression/ShiftHooks.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

// One call wires every layer: the back key reads and writes the player state's screen and pauses through
// the shift, and a reset of the process takes the wiring away with it.
TEST(GameStart, InstallGameHooksWiresEveryLayerAndAResetUndoesIt) {
    platform::ProcessState::ResetAll();
    InstallGameHooks();
    BackKeyHooks& keys = UIManager::backKeyHooks();
    QBUser::Scene = Scene::Game;
    EXPECT_EQ(keys.currentScene(), BackKeyScreen::Game);
    keys.setScene(BackKeyScreen::Lobby);
    EXPECT_EQ(QBUser::Scene, Scene::Lobby);
    int pauses = 0;
    ShiftHooks::hooks().GameUI.onClickPause = [&pauses] { ++pauses; };
    keys.onClickPause();
    EXPECT_EQ(pauses, 1);

    platform::ProcessState::ResetAll();
    QBUser::Scene = Scene::Game;
    EXPECT_EQ(UIManager::backKeyHooks().currentScene(), BackKeyScreen::None);
    UIManager::backKeyHooks().onClickPause();
    EXPECT_EQ(pauses, 1);
    platform::ProcessState::ResetAll();
}

}  // namespace
}  // namespace Tollbrook
