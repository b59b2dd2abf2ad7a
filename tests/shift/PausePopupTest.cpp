#include "shift/PausePopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PauseTestTemplates.h"
#include "ShiftTestScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "progression/QBUser.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"
#include "services/SoundLoopManager.h"
#include "shift/GameUI.h"

using namespace Tollbrook;
using Tollbrook::testing::BookProbePopup;
using Tollbrook::testing::ResultProbePopup;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

// A started shift of town 2, stage 3 (one guest, a 10 s clock) with the pause open.
class PausePopupTest : public ::testing::Test {
protected:
    // A fresh scene each time; the one before goes first, since the scenes share process state.
    void Open(bool slide = false) {
        pause.reset();
        s = {};
        app.reset();
        app = std::make_unique<ShiftTestScene>();
        if (onScene) onScene(*app);
        Tollbrook::testing::RegisterPauseTemplates(app->world(), slide);
        ShiftTestScene::Enter(2, 3);
        s = app->Build();
        // Past the day's quest popup.
        app->RunFor(2.0f);
        s.ui->onClickPause();
        pause = s.ui->PausePopup();
        ASSERT_TRUE(pause);
    }

    std::unique_ptr<ShiftTestScene> app;
    std::function<void(ShiftTestScene&)> onScene;
    ShiftScene s;
    platform::Ref<PopupUI> pause;
};

TEST_F(PausePopupTest, ResumeWithinTheFirstTenthOfASecondCancelsTheTimeStop) {
    struct Case {
        std::string name;
        bool slide;
    };
    // A sliding popup is still on screen for a while after Resume; its stop must not fire then.
    const std::vector<Case> cases = {{"growing popup", false}, {"sliding popup", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.slide);
        app->Step(5);
        pause->CallMethod("onClickResume");
        int frozenFrames = 0;
        for (int frame = 0; frame < 36; ++frame) {
            app->Step();
            frozenFrames += platform::Time::timeScale() == 0.0f;
        }
        EXPECT_EQ(frozenFrames, 0);
        EXPECT_FALSE(pause);
        EXPECT_EQ(s.ui->PausePopup(), nullptr);
    }
}

TEST_F(PausePopupTest, ClosingThePauseAnyOtherWayRunsTheDayOn) {
    Open();
    app->RunFor(0.3f);
    ASSERT_EQ(platform::Time::timeScale(), 0.0f);
    PopupUI::HidePopup();
    EXPECT_FALSE(pause);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(PausePopupTest, MainLeavesForTheLobbyWithoutSettlingTheDay) {
    bool lobbyBuilt = false;
    onScene = [&lobbyBuilt](ShiftTestScene& scene) {
        scene.world().RegisterScene("Main", [&lobbyBuilt] { lobbyBuilt = true; });
    };
    Open();
    app->RunFor(0.3f);
    StageRecordManager::Instance()->AddStageGold(80);
    SoundLoopManager::Instance()->Play("walk");

    pause->CallMethod("onClickMain");
    EXPECT_EQ(QBUser::Scene, Scene::None);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The clock running out on the way out settles nothing.
    s.orders->TimeUp();
    EXPECT_EQ(ResultProbePopup::snapshot.opened, 0);
    EXPECT_EQ(Wealth::Instance()->Gold(), 0);
    // A second tap on the way out starts nothing more.
    pause->CallMethod("onClickMain");
    app->Step();
    EXPECT_TRUE(lobbyBuilt);
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Main");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The shift's loops do not follow the player into the lobby.
    app->Step();
    EXPECT_EQ(app->Sounding("effect/walk"), 0);
}

TEST_F(PausePopupTest, MainWithinTheFirstTenthOfASecondLeavesTimeRunning) {
    Open();
    app->Step();
    pause->CallMethod("onClickMain");
    app->RunFor(0.3f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(PausePopupTest, RecipeOpensTheCollectionBookAboveThePause) {
    Open();
    app->RunFor(0.3f);
    pause->CallMethod("onClickRecipe");
    const auto& stack = PopupUI::popupStack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->popupType(), PopupType::PausePopup);
    EXPECT_EQ(stack[1]->popupType(), PopupType::CollectPopup);
    ASSERT_TRUE(BookProbePopup::data);
    EXPECT_FALSE(BookProbePopup::data->isHideCustomer);
    EXPECT_EQ(BookProbePopup::data->Index, 0);
    // Enabled when made, then once more after its data arrived.
    EXPECT_EQ(BookProbePopup::enables, 2);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

}  // namespace
