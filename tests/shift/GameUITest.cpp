#include "shift/GameUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PauseTestTemplates.h"
#include "ShiftTestScene.h"
#include "foundation/Config.h"
#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/QBUser.h"
#include "progression/ShiftHooks.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/SoundLoopManager.h"
#include "services/UIManager.h"
#include "shift/IngameQuestCell.h"
#include "shift/InstallShiftHooks.h"
#include "shift/TutorialManager.h"
#include "widgets/vyLabelRollingB.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

using platform::SceneObject;

// The shift of town 1, stage 1, with the whole HUD laid out: three quest cells, four booster icons with
// their glows, the rolling gold counter and the development lines.
class GameUITest : public ::testing::Test {
protected:
    GameUITest() {
        Tollbrook::testing::RegisterPauseTemplates(scene.world());
        LangPack::dictionary(LangPack::Dictionary{{"IngameBusinessDaysDesc", "DAY {0}"}});
        ShiftTestScene::Enter(1, 1);
        s = scene.Build();
        GameUI& ui = *s.ui;
        SceneObject* hud = ui.sceneObject();
        ui.m_townNameLabel = Child("TownName", hud)->AddComponent<platform::UILabel>();
        ui.m_dayLabel = Child("Day", hud)->AddComponent<platform::UILabel>();
        for (int i = 0; i < 3; ++i) {
            SceneObject* obj = Child("Quest" + std::to_string(i), hud);
            auto* cell = obj->AddComponent<IngameQuestCell>();
            cell->m_valueLabel = obj->AddComponent<platform::UILabel>();
            cell->m_valueLabel->text("fixed");
            cell->m_failObject = Child("Fail", obj);
            ui.m_cells.emplace_back(cell);
        }
        for (int i = 0; i < 4; ++i) {
            ui.m_boosterIconSprites.emplace_back(
                Child("Booster" + std::to_string(i), hud)->AddComponent<platform::UISprite>());
            ui.m_boosterEffects.emplace_back(Child("Glow" + std::to_string(i), hud));
        }
        SceneObject* gold = Child("Gold", hud);
        auto* rolling = gold->AddComponent<vyLabelRollingB>();
        rolling->m_label = gold->AddComponent<platform::UILabel>();
        rolling->StringFormat = "{0:#,##0}";
        rolling->Speed = 2;
        ui.m_goldValueLabel = rolling;
        ui.m_timeDebugLabel = Child("Debug", hud)->AddComponent<platform::UILabel>();
        ui.m_timeDebugLabel2 = Child("Debug2", hud)->AddComponent<platform::UILabel>();
    }
    ~GameUITest() override { LangPack::dictionary(std::nullopt); }

    static SceneObject* Child(const std::string& name, SceneObject* parent) {
        return SceneObject::Create(name, parent->transform(), SceneObject::kUILayer);
    }
    // Starts the shift and waits out the day's quest popup.
    void Start() { scene.RunFor(2.0f); }
    static size_t OpenPauses() {
        size_t n = 0;
        for (const auto& popup : PopupUI::popupStack())
            n += popup && popup->popupType() == PopupType::PausePopup;
        return n;
    }
    const std::string& CellText(int i) const {
        return s.ui->m_cells[static_cast<size_t>(i)]->m_valueLabel->text();
    }
    bool Failed(int i) const { return s.ui->m_cells[static_cast<size_t>(i)]->m_failObject->activeSelf(); }

    ShiftTestScene scene;
    ShiftScene s;
};

TEST_F(GameUITest, StartGameShowsTheTownTheDayBeingPlayedAndTheGuestQuest) {
    TownManager::Instance()->Get(1)->BusinessDays(4);
    Start();
    EXPECT_EQ(s.ui->m_townNameLabel->text(), "Maple Green");
    EXPECT_EQ(s.ui->m_dayLabel->text(), "DAY 5");
    EXPECT_EQ(CellText(0), "[7ee915]0[-][e7d9bf]/10[-]");
    // The satisfaction and waste cells keep the layout's text.
    EXPECT_EQ(CellText(1), "fixed");
    EXPECT_EQ(CellText(2), "fixed");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Failed(i));
    EXPECT_TRUE(s.ui->IsTouch());
    EXPECT_EQ(QBUser::Scene, Scene::Game);
}

TEST_F(GameUITest, BoosterFramesAndGlowsFollowTheTownsActiveBoosters) {
    const auto town = TownManager::Instance()->Get(1);
    town->GetTownBuff(SkillType::BusinessIncrease)->Day(2);
    town->GetTownBuff(SkillType::GuestArrivalDecrease)->Day(0);
    Start();
    const std::vector<std::string> frames = {"buff_icon_frame_on", "buff_icon_frame_off",
                                             "buff_icon_frame_off", "buff_icon_frame_off"};
    const std::vector<bool> glows = {true, false, false, false};
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.ui->m_boosterIconSprites[i]->spriteName(), frames[i]);
        EXPECT_EQ(s.ui->m_boosterEffects[i]->activeSelf(), glows[i]);
    }
}

TEST_F(GameUITest, GuestCountRisesWithServedGuestsPastTheTarget) {
    Start();
    s.ui->SetGuestCount(3);
    EXPECT_EQ(CellText(0), "[7ee915]3[-][e7d9bf]/10[-]");
    s.ui->SetGuestCount(12);
    EXPECT_EQ(CellText(0), "[7ee915]12[-][e7d9bf]/10[-]");
}

TEST_F(GameUITest, TheTallysFirstFailuresMarkTheirQuestCells) {
    Start();
    StageRecordManager* tally = StageRecordManager::Instance();
    tally->AddStageRecord(StageRecordType::FailGuestSatisfaction, 1);
    EXPECT_TRUE(Failed(1));
    EXPECT_FALSE(Failed(2));
    tally->AddStageRecord(StageRecordType::FailFood, 1);
    EXPECT_TRUE(Failed(2));
    EXPECT_FALSE(Failed(0));
    // Past the cells: nothing, and no cell changes.
    s.ui->FailQuest(StageQuestType::None);
    s.ui->FailQuest(StageQuestType::Satisfaction);
    EXPECT_TRUE(Failed(1));
}

TEST_F(GameUITest, TheHooksLeaveWithTheHUD) {
    Start();
    platform::DestroyImmediate(s.ui->sceneObject());
    // A failure recorded after the HUD has gone reaches nothing and makes no new HUD.
    StageRecordManager::Instance()->AddStageRecord(StageRecordType::FailFood, 1);
    ShiftHooks::hooks().GameUI.onClickPause();
    UIManager::backKeyHooks().onClickPause();
    EXPECT_FALSE(GameUI::HasInstance());
    EXPECT_EQ(OpenPauses(), 0u);
}

TEST_F(GameUITest, GoldCounterRollsToTheShiftGold) {
    Start();
    EXPECT_EQ(s.ui->m_goldValueLabel->m_label->text(), "0");
    StageRecordManager::Instance()->AddStageGold(1250);
    scene.RunFor(0.2f);
    const std::string rolling = s.ui->m_goldValueLabel->m_label->text();
    EXPECT_NE(rolling, "0");
    EXPECT_NE(rolling, "1,250");
    scene.RunFor(1.0f);
    EXPECT_EQ(s.ui->m_goldValueLabel->m_label->text(), "1,250");
    StageRecordManager::Instance()->AddRefillMaterialGold(-50);
    scene.RunFor(1.0f);
    EXPECT_EQ(s.ui->m_goldValueLabel->m_label->text(), "1,200");
}

TEST_F(GameUITest, TimerLineNamesTheShiftLengthAndItsBonuses) {
    TownManager::Instance()->Get(1)->GetTownBuff(SkillType::BusinessIncrease)->Day(1);
    Start();
    s.ui->PlayTimer(60, nullptr);
    EXPECT_EQ(s.ui->m_timeDebugLabel->text(), "60 Sec\nChair: 0%\nGarland: 10%\nTownBuff: 50%");
    // Development lines only show in development builds.
    EXPECT_EQ(s.ui->m_timeDebugLabel->sceneObject()->activeSelf(), Config::DEVELOPMENT);
}

TEST_F(GameUITest, ClosedSignShowsOnceTheCountdownHasRunOut) {
    Start();
    int finished = 0;
    s.ui->PlayTimer(1.0f, [&finished] { ++finished; });
    EXPECT_FALSE(s.ui->m_timerClosedObject->activeSelf());
    scene.RunFor(0.5f);
    s.ui->StopTimer();
    scene.RunFor(1.0f);
    EXPECT_EQ(finished, 0);
    s.ui->ResumeTimer();
    scene.RunFor(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(s.ui->m_timerClosedObject->activeSelf());
}

TEST_F(GameUITest, PauseStopsGameTimeAMomentAfterItOpensAndPausesTheLoops) {
    Start();
    SoundLoopManager::Instance()->Play("walk");
    scene.Step();
    ASSERT_EQ(scene.Sounding("effect/walk"), 1);

    s.ui->onClickPause();
    ASSERT_NE(s.ui->PausePopup(), nullptr);
    EXPECT_EQ(s.ui->PausePopup()->popupType(), PopupType::PausePopup);
    EXPECT_EQ(scene.Sounding("effect/walk"), 0);
    scene.Step(3);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    scene.RunFor(0.2f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);

    // A second pause while one is open does nothing.
    PopupUI* first = s.ui->PausePopup();
    s.ui->onClickPause();
    EXPECT_EQ(s.ui->PausePopup(), first);
    EXPECT_EQ(OpenPauses(), 1u);

    first->CallMethod("onClickResume");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(s.ui->PausePopup(), nullptr);
    EXPECT_EQ(scene.Sounding("effect/walk"), 1);
    // And the next pause is allowed again.
    s.ui->onClickPause();
    EXPECT_NE(s.ui->PausePopup(), nullptr);
}

TEST_F(GameUITest, PausedTimeHoldsTheCountdown) {
    Start();
    int finished = 0;
    s.ui->PlayTimer(1.0f, [&finished] { ++finished; });
    s.ui->onClickPause();
    scene.RunFor(3.0f);
    EXPECT_EQ(finished, 0);
    s.ui->PausePopup()->CallMethod("onClickResume");
    scene.RunFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameUITest, BackgroundingPausesOnceUnlessAVideoOrATutorialRuns) {
    struct Case {
        std::string name;
        bool videoStarted;
        bool tutorial;
        bool pauses;
    };
    const std::vector<Case> cases = {
        {"a plain shift", false, false, true},
        {"a video started from the shift", true, false, false},
        {"a tutorial playing", false, true, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBUser::isPlayGameAd = c.videoStarted;
        TutorialManager::Instance()->TutorialStatus =
            c.tutorial ? TutorialStatus::Play : TutorialStatus::None;
        scene.app().app().Pause(true);
        scene.app().app().Pause(false);
        EXPECT_EQ(s.ui->PausePopup() != nullptr, c.pauses);
        // Sent to the background again while paused: still the one popup.
        scene.app().app().Pause(true);
        EXPECT_EQ(OpenPauses(), c.pauses ? 1u : 0u);
        if (PopupUI* popup = s.ui->PausePopup()) popup->CallMethod("onClickResume");
    }
}

TEST_F(GameUITest, BackKeyPausesTheShiftAndLeavesThePauseOpen) {
    QBUser::InstallBackKeyHooks();
    InstallShiftHooks();
    Start();
    scene.app().PressBack();
    scene.Step();
    ASSERT_NE(s.ui->PausePopup(), nullptr);
    scene.RunFor(0.3f);
    // The pause popup ignores the back key; only its buttons close it.
    scene.app().PressBack();
    scene.Step();
    EXPECT_NE(s.ui->PausePopup(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

}  // namespace
