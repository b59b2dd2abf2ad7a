// The shift's HUD as the shipped "Game" scene lays it out, on the sample content.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Formatter.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/QBUser.h"
#include "progression/ShiftHooks.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "progression/tables/StageData.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownData.h"
#include "services/LangPack.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SoundLoopManager.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services/UIManager.h"
#include "services_testing/SoundTemplates.h"
#include "shift/GameUI.h"
#include "shift/IngameQuestCell.h"
#include "shift/TutorialManager.h"
#include "widgets/vyDragScriptUpdate.h"
#include "widgets/vyLabelRollingB.h"

namespace Tollbrook {
namespace {

// Drives the in-game HUD in the loaded game scene and checks its labels, quest marks, booster
// icons, gold counter, countdown and pause handling. The fixture clears process-wide state and
// selects the town and stage before anything loads. Load then fetches the HUD, and Start lets the
// scene run until tests can act on it. Tests change the town, the stage tally or the HUD directly,
// step frames, and read the result from the widgets, the popup stack or the time scale.
constexpr int kTown = 1;
constexpr int kStage = 1;

// Counts pause popups over the whole stack, so a duplicate shows up even though the HUD hands out
// a single one. Null entries add 0.
size_t OpenPauses() {
    size_t n = 0;
    for (const auto& popup : PopupUI::popupStack()) n += popup && popup->popupType() == PopupType::PausePopup;
    return n;
}

// The player's saved state as the host prepares it, town 1 entered at its first stage with no tutorial
// armed. Load lays out "Game"; Start runs its Start calls and waits out the day's quest popup.
class GameHudTest : public ::testing::Test {
protected:
    // The reset comes first because PrepareGame and the town and stage choices write state that it
    // would otherwise wipe.
    GameHudTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        Reset();
        PrepareGame(t.app().world());
        TutorialManager::Instance()->SetTutorial(nullptr);
        QBUser::EnterTown = TownManager::Instance()->Get(kTown);
        QBUser::EnterStageData = StageTable::GetData(kStage);
    }
    ~GameHudTest() override { Reset(); }

    static void Reset() {
        platform::ProcessState::ResetAll();
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    // Does not step any frames, so a test can read the texts as laid out before Start changes
    // them.
    void Load() {
        ASSERT_NE(QBUser::EnterTown, nullptr);
        ASSERT_NE(QBUser::EnterStageData, nullptr);
        t.app().Start(Layouts::kGameScene);
        ui = GameUI::Instance();
        ASSERT_NE(ui, nullptr);
        ASSERT_GE(ui->m_cells.size(), 3u);
    }
    void Start() {
        // A test that has already called Load keeps its scene; the null pointer is what marks the
        // scene as not loaded yet.
        if (!ui) Load();
        RunFor(2.0f);
    }
    // Rounds to whole steps at 60 per second: 0.2 seconds gives 12.5, cut to 12 steps.
    void RunFor(float seconds) { t.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    const std::string& CellText(size_t i) const { return ui->m_cells[i]->m_valueLabel->text(); }
    bool Failed(size_t i) const { return ui->m_cells[i]->m_failObject->activeSelf(); }
    // Builds the expected text from the cell's own format and the stage's target, so neither is
    // repeated in the tests.
    std::string GuestCount(int served) const {
        return platform::Formatter::Format(IngameQuestCell::kGuestCountFormat, served,
                                           QBUser::EnterStageData->QuestGuestCount());
    }

    platform::TestApplication t;
    // Borrowed from the scene and null until Load. It must not be used once a test has destroyed
    // the HUD.
    GameUI* ui = nullptr;
};

TEST_F(GameHudTest, StartGameShowsTheTownTheDayBeingPlayedAndTheGuestQuest) {
    // Set before loading so the HUD starts with it. Four days are recorded as done, so the day
    // being played is 4 + 1 = 5.
    TownManager::Instance()->Get(kTown)->BusinessDays(4);
    Load();
    // CellText returns a reference to the label's text. These copies keep the old value; a
    // reference would compare the label with itself later.
    const std::string satisfaction = CellText(1);
    const std::string waste = CellText(2);
    Start();
    EXPECT_EQ(ui->m_townNameLabel->text(), QBUser::EnterTown->TownData()->name_eng());
    const std::string day = ui->m_dayLabel->text();
    EXPECT_EQ(day, platform::Formatter::Format(LangPack::Get(GameUI::kBusinessDaysKey), int64_t{5}));
    // The equality above would still hold if the language text had no place for the number, since
    // both sides would lack it. This requires the digit to be shown.
    EXPECT_NE(day.find('5'), std::string::npos);
    EXPECT_EQ(CellText(0), GuestCount(0));
    // The satisfaction and waste cells keep the layout's text.
    EXPECT_EQ(CellText(1), satisfaction);
    EXPECT_EQ(CellText(2), waste);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Failed(i));
    EXPECT_TRUE(ui->IsTouch());
    EXPECT_EQ(QBUser::Scene, Scene::Game);
}

TEST_F(GameHudTest, BoosterFramesAndGlowsFollowTheTownsActiveBoosters) {
    const std::shared_ptr<Town> town = TownManager::Instance()->Get(kTown);
    const std::vector<SkillType> kinds = {SkillType::BusinessIncrease, SkillType::GuestArrivalDecrease,
                                          SkillType::PriceIncrease, SkillType::TipIncrease};
    for (SkillType kind : kinds) {
        ASSERT_NE(town->GetTownBuff(kind), nullptr);
        // Gives one booster two days left and the others none, so exactly one is active when the
        // HUD starts.
        town->GetTownBuff(kind)->Day(kind == SkillType::BusinessIncrease ? 2 : 0);
    }
    Start();
    ASSERT_EQ(ui->m_boosterIconSprites.size(), kinds.size());
    ASSERT_EQ(ui->m_boosterEffects.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        // The slot index is read as a SkillType value, so icons and glows follow the enum's
        // numbering and not the order of the list above, which only supplies the count here.
        const bool on = static_cast<SkillType>(i) == SkillType::BusinessIncrease;
        EXPECT_EQ(ui->m_boosterIconSprites[i]->spriteName(),
                  on ? GameUI::kBoosterOnSprite : GameUI::kBoosterOffSprite);
        EXPECT_EQ(ui->m_boosterEffects[i]->activeSelf(), on);
    }
}

TEST_F(GameHudTest, GuestCountRisesWithServedGuestsPastTheTarget) {
    Start();
    const int target = QBUser::EnterStageData->QuestGuestCount();
    ui->SetGuestCount(target - 1);
    EXPECT_EQ(CellText(0), GuestCount(target - 1));
    // The count isn't capped at the target: with a target of 10, the cell would go from 9 to 12.
    ui->SetGuestCount(target + 2);
    EXPECT_EQ(CellText(0), GuestCount(target + 2));
}

TEST_F(GameHudTest, TheTallysFirstFailuresMarkTheirQuestCells) {
    Start();
    StageRecordManager* tally = StageRecordManager::Instance();
    // The failure is recorded in the tally, not on the HUD, so this also covers the link between
    // them. A satisfaction failure marks cell 1 and a food failure marks cell 2.
    tally->AddStageRecord(StageRecordType::FailGuestSatisfaction, 1);
    EXPECT_TRUE(Failed(1));
    EXPECT_FALSE(Failed(2));
    tally->AddStageRecord(StageRecordType::FailFood, 1);
    EXPECT_TRUE(Failed(2));
    EXPECT_FALSE(Failed(0));
    // Past the cells: nothing, and no cell changes.
    ui->FailQuest(StageQuestType::None);
    // Repeating a failure that is already marked must leave the mark on, not toggle it.
    ui->FailQuest(StageQuestType::Satisfaction);
    EXPECT_TRUE(Failed(1));
}

TEST_F(GameHudTest, TheHooksLeaveWithTheHUD) {
    Start();
    // Destruction is immediate, so the ui pointer is dangling from here on and the checks below go
    // through HasInstance and the popup stack.
    platform::DestroyImmediate(ui->sceneObject());
    // A failure recorded after the HUD has gone reaches nothing and makes no new HUD.
    StageRecordManager::Instance()->AddStageRecord(StageRecordType::FailFood, 1);
    // Both routes to the pause handler must stay callable without a HUD, and neither may open a
    // popup.
    ShiftHooks::hooks().GameUI.onClickPause();
    UIManager::backKeyHooks().onClickPause();
    EXPECT_FALSE(GameUI::HasInstance());
    EXPECT_EQ(OpenPauses(), 0u);
}

TEST_F(GameHudTest, GoldCounterRollsToTheShiftGold) {
    Start();
    const vyLabelRollingB& gold = *ui->m_goldValueLabel;
    // Formats with the counter's own format string, so expected and shown texts differ only by the
    // number.
    const auto shown = [&](int64_t v) { return platform::Formatter::Format(gold.StringFormat, v); };
    EXPECT_EQ(gold.m_label->text(), shown(0));
    StageRecordManager::Instance()->AddStageGold(1250);
    // Twelve steps in, the label must be between the two values, showing neither the old nor the
    // new amount. A counter that jumped straight to 1250 would fail here.
    RunFor(0.2f);
    const std::string rolling = gold.m_label->text();
    EXPECT_NE(rolling, shown(0));
    EXPECT_NE(rolling, shown(1250));
    RunFor(1.0f);
    EXPECT_EQ(gold.m_label->text(), shown(1250));
    // The refill cost is passed as a negative amount and lands in the same total: 1250 - 50 =
    // 1200. The counter therefore has to roll downwards too.
    StageRecordManager::Instance()->AddRefillMaterialGold(-50);
    RunFor(1.0f);
    EXPECT_EQ(gold.m_label->text(), shown(1200));
}

TEST_F(GameHudTest, ClosedSignShowsOnceTheCountdownHasRunOut) {
    Start();
    int finished = 0;
    // Counting the calls, instead of setting a flag, also catches a callback that fires twice.
    ui->PlayTimer(1.0f, [&finished] { ++finished; });
    EXPECT_FALSE(ui->m_timerClosedObject->activeSelf());
    RunFor(0.5f);
    // Half of the second is used up before the stop. The full second that follows would finish the
    // countdown if it were still running.
    ui->StopTimer();
    RunFor(1.0f);
    EXPECT_EQ(finished, 0);
    ui->ResumeTimer();
    // Resuming continues from the time left: 0.5 + 0.6 = 1.1 seconds of running time, just past
    // the 1.0 set. A restart from the beginning would not finish here.
    RunFor(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ui->m_timerClosedObject->activeSelf());
}

TEST_F(GameHudTest, PauseStopsGameTimeAMomentAfterItOpensAndPausesTheLoops) {
    Start();
    SoundLoopManager::Instance()->Play("walk");
    t.Step();
    // Makes sure the loop is really playing, otherwise the silence expected after the pause would
    // prove nothing.
    ASSERT_EQ(Sounding("effect/walk"), 1);

    ui->onClickPause();
    ASSERT_NE(ui->PausePopup(), nullptr);
    EXPECT_EQ(ui->PausePopup()->popupType(), PopupType::PausePopup);
    EXPECT_EQ(Sounding("effect/walk"), 0);
    // Three steps are only 0.05 seconds, too early for the time scale to change, while the loop
    // has already gone silent. After 12 more steps, time must have stopped.
    t.Step(3);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    RunFor(0.2f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);

    // A second pause while one is open does nothing.
    PopupUI* first = ui->PausePopup();
    ui->onClickPause();
    EXPECT_EQ(ui->PausePopup(), first);
    EXPECT_EQ(OpenPauses(), 1u);

    // Invokes the popup's handler by name. Time scale, popup pointer and loop must all be restored
    // by the call itself, since no frame is stepped before the checks.
    first->CallMethod("onClickResume");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(ui->PausePopup(), nullptr);
    EXPECT_EQ(Sounding("effect/walk"), 1);
    // And the next pause is allowed again.
    ui->onClickPause();
    EXPECT_NE(ui->PausePopup(), nullptr);
}

TEST_F(GameHudTest, PausedTimeHoldsTheCountdown) {
    Start();
    int finished = 0;
    ui->PlayTimer(1.0f, [&finished] { ++finished; });
    ui->onClickPause();
    // Steps 180 frames, three times the countdown's length, so a timer that ignored the time scale
    // would finish here.
    RunFor(3.0f);
    EXPECT_EQ(finished, 0);
    ui->PausePopup()->CallMethod("onClickResume");
    // A full second is enough whatever the countdown used up before time stopped, because at most
    // one second was left.
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameHudTest, BackgroundingPausesOnceUnlessAVideoOrATutorialRuns) {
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
        // Both flags are written for each case, so a case never inherits the video or tutorial
        // state of the one before it.
        QBUser::isPlayGameAd = c.videoStarted;
        TutorialManager::Instance()->TutorialStatus =
            c.tutorial ? TutorialStatus::Play : TutorialStatus::None;
        // Goes to the background and comes back, so the popup check sees what remains once the app
        // is in front again.
        t.app().Pause(true);
        t.app().Pause(false);
        EXPECT_EQ(ui->PausePopup() != nullptr, c.pauses);
        // Sent to the background again while paused: still the one popup.
        t.app().Pause(true);
        EXPECT_EQ(OpenPauses(), c.pauses ? 1u : 0u);
        // Closes the popup so the next case starts without one; otherwise a leftover pause would
        // look like a new one.
        if (PopupUI* popup = ui->PausePopup()) popup->CallMethod("onClickResume");
    }
}

TEST_F(GameHudTest, BackKeyPausesTheShiftAndLeavesThePauseOpen) {
    Start();
    t.PressBack();
    t.Step();
    ASSERT_NE(ui->PausePopup(), nullptr);
    // Gives the delayed stop time to take effect, so the last check can show that the second back
    // press didn't set time running again.
    RunFor(0.3f);
    // The pause popup ignores the back key; only its buttons close it.
    t.PressBack();
    t.Step();
    EXPECT_NE(ui->PausePopup(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace Tollbrook
