/*
 * Checks that InstallBackKeyHooks ties the back key to QBUser::Scene in both directions, and that
 * GoBackState asks for a pause on the game screen but not in the lobby. The scene and the hooks
 * are static, so the fixture clears both before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/TestApplication.h"
#include "progression/QBUser.h"
#include "progression/Scene.h"
#include "services/UIManager.h"

using namespace Tollbrook;

namespace {

class QBUserBackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        QBUser::ResetRunStateForTest();
        UIManager::backKeyHooks() = BackKeyHooks{};
    }
    void TearDown() override {
        QBUser::ResetRunStateForTest();
        UIManager::backKeyHooks() = BackKeyHooks{};
    }
};

TEST_F(QBUserBackKeyTest, BackKeyReadsAndWritesTheScreenKindOnceInstalled) {
    QBUser::InstallBackKeyHooks();
    const BackKeyHooks& hooks = UIManager::backKeyHooks();
    const std::vector<std::pair<Scene, BackKeyScreen>> pairs = {{Scene::Title, BackKeyScreen::Title},
                                                                {Scene::Lobby, BackKeyScreen::Lobby},
                                                                {Scene::Game, BackKeyScreen::Game},
                                                                {Scene::Farm, BackKeyScreen::Farm},
                                                                {Scene::None, BackKeyScreen::None}};
    for (const auto& [scene, screen] : pairs) {
        SCOPED_TRACE(EnumToString(scene));
        QBUser::Scene = scene;
        EXPECT_EQ(hooks.currentScene(), screen);
        // Moves the scene elsewhere first, so the check after setScene cannot pass on a value left
        // from above. Lobby moves to Farm, the others to Lobby.
        QBUser::Scene = scene == Scene::Lobby ? Scene::Farm : Scene::Lobby;
        hooks.setScene(screen);
        EXPECT_EQ(QBUser::Scene, scene);
    }
}

TEST_F(QBUserBackKeyTest, BackKeyInTheShiftAsksForThePause) {
    platform::TestApplication t;
    QBUser::InstallBackKeyHooks();
    int pauses = 0;
    // The lambda refers to a local counter; TearDown replaces the whole hook set, so no later test
    // can call it.
    UIManager::backKeyHooks().onClickPause = [&] { ++pauses; };
    QBUser::Scene = Scene::Game;
    UIManager::Instance()->GoBackState();
    EXPECT_EQ(pauses, 1);
    QBUser::Scene = Scene::Lobby;
    UIManager::Instance()->GoBackState();
    EXPECT_EQ(pauses, 1);
}

}  // namespace
