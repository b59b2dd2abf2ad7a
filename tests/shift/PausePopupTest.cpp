#include "shift/PausePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PauseTestTemplates.h"
#include "ShiftTestScene.h"
#include "platform/core/Time.h"
#include "services/PopupUI.h"
#include "shift/GameUI.h"

using namespace Tollbrook;
using Tollbrook::testing::BookProbePopup;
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
