/*
 * Checks that Init shows the entered town's background and hides the other, and that it hides both
 * when no town is entered.
 */
#include "shift/GameBgManager.h"

#include <gtest/gtest.h>

#include "ShiftTestScene.h"
#include "progression/QBUser.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

TEST(GameBgManager, ShowsOnlyTheEnteredTownsBackground) {
    ShiftTestScene scene;
    ShiftScene s = scene.Build();
    GameBgManager& manager = *s.layer->m_gameBgManger;

    ShiftTestScene::Enter(2, 1);
    manager.Init();
    EXPECT_FALSE(s.backgrounds[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(s.backgrounds[1]->sceneObject()->activeSelf());

    QBUser::EnterTown = nullptr;
    // The second background is still showing from the first Init, so this call has to switch it
    // off.
    manager.Init();
    EXPECT_FALSE(s.backgrounds[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(s.backgrounds[1]->sceneObject()->activeSelf());
}

}  // namespace
