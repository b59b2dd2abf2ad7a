/*
 * Checks the end-of-day popup: its figures and stamps, its sounds, its two ways out and the
 * rewarded video that pays the star gems again. A test builds the scene, enters a town and day,
 * books a tally and only then opens the popup, which fills its labels while opening. Player state,
 * tally and wallet are shared singletons or statics, so each table row or scripted outcome gets a
 * scene of its own. The video tests start from VideoDay, which has the popup open and the wallet
 * set.
 */
#include "shift/StageResultPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ShiftPopupTestScene.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/resources/Device.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"
#include "shift/TutorialManager.h"

using namespace Tollbrook;
using platform::VideoOutcome;
using Tollbrook::testing::ShiftPopupTestScene;

namespace {

// A day as the tally holds it when the result opens.
struct Day {
    int64_t sales = 0;
    int64_t tips = 0;
    // Costs are booked as negative amounts, such as -150, so they add directly to the takings.
    int64_t refill = 0;
    int64_t starGem = 0;
    // By StageRecordType.
    std::vector<int32_t> records = std::vector<int32_t>(8, 0);
};

// Adds to the running tally and does not set it, so the tally equals the Day only if it started at
// zero.
void Book(const Day& d) {
    StageRecordManager* tally = StageRecordManager::Instance();
    tally->AddSalesGold(d.sales);
    tally->AddTipGold(d.tips);
    tally->AddRefillMaterialGold(d.refill);
    tally->AddStarGem(d.starGem);
    // The index is the StageRecordType value. Zero counters are skipped, and an empty list books
    // none at all.
    for (size_t i = 0; i < d.records.size(); ++i)
        if (d.records[i] != 0) tally->AddStageRecord(static_cast<StageRecordType>(i), d.records[i]);
}

StageResultPopup* Open() {
    return dynamic_cast<StageResultPopup*>(PopupUI::ShowPopup(PopupType::StageResultPopup));
}

std::string Text(const platform::Ref<platform::UILabel>& label) {
    return label->text();
}

bool Shown(const platform::Ref<platform::SceneObject>& obj) {
    return obj->activeSelf();
}

// Compares addresses only and does not look into the popup, so the answer needs nothing from the
// popup itself.
bool IsOpen(const StageResultPopup* popup) {
    const auto& stack = PopupUI::popupStack();
    for (const auto& p : stack)
        if (p.get() == popup) return true;
    return false;
}

// The test framework builds a fresh fixture, and with it a fresh scene, for each test; tests that
// loop over cases make their scene inside the loop instead.
class StageResultPopupTest : public ::testing::Test {
protected:
    ShiftPopupTestScene scene;
};

}  // namespace

TEST(StageResultPopup, ShowsTheDayAsPlayedAgainstAKnownTally) {
    struct Case {
        const char* name;
        Day day;
        // Sales, tips, refill costs.
        std::vector<const char*> amounts;
        // Days left on the booster; at 0 the sales count once, above 0 they count 1.5 times.
        int priceDays;
        int tipDays;
        // In quest order: guests, satisfaction, waste. In the rows below the second is missed
        // exactly where counter 4 is nonzero, and the third where counter 3 is, counting from 0.
        std::vector<bool> met;
        // Grows with the number of quests met in these rows: none 0%, one 10%, two 20%, three 50%.
        const char* rate;
        const char* total;
        // 1 only where all three quests are met; the check of the particle effect below relies on
        // this too.
        int clearSounds;
        // 1 only where no quest is met; a mixed day plays neither of the two sounds.
        int failSounds;
        bool salesBadge;
        bool tipBadge;
    };
    // Stage 1 asks for ten guests; the rates are 10 %, 20 % and 50 %; boosters x1.5 on sales, x2 on tips.
    const std::vector<Case> cases = {
        // e = 1.5 x 1000 + 2 x 200 - 150 = 1750, plus 50 %.
        {"all met with both boosters",
         {1000, 200, -150, 7, {10, 2, 13, 0, 0, 8, 5, 4}},
         {"1,000", "200", "-150"},
         2,
         1,
         {true, true, true},
         "50%",
         "2,625",
         1,
         0,
         true,
         true},
        {"none met",
         {1234, 56, -90, 0, {9, 3, 9, 1, 2, 9, 0, 0}},
         {"1,234", "56", "-90"},
         0,
         0,
         {false, false, false},
         "0%",
         "1,200",
         0,
         1,
         false,
         false},
        // A stopped price booster counts as 1; e = 100 - 500 = -400, and 10 % of |e| is added back.
        {"costs above takings",
         {100, 0, -500, 3, {3, 0, 3, 0, 1, 3, 0, 0}},
         {"100", "0", "-500"},
         0,
         1,
         {false, false, true},
         "10%",
         "-360",
         0,
         0,
         false,
         true},
        // The total is single precision: 12,345,678 + 20 % prints with seven significant digits.
        {"a big day in single precision",
         {12345678, 0, 0, 1, {10, 0, 10, 0, 1, 10, 0, 0}},
         {"12,345,678", "0", "0"},
         0,
         0,
         {true, false, true},
         "20%",
         "14,814,810",
         0,
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, because Book adds to what is there and the sound counts below
        // are expected to start from zero.
        ShiftPopupTestScene s;
        ShiftPopupTestScene::Enter(1, 5);
        ShiftPopupTestScene::SetBoosterDays(SkillType::PriceIncrease, c.priceDays);
        ShiftPopupTestScene::SetBoosterDays(SkillType::TipIncrease, c.tipDays);
        // Everything the popup reads has to be in place by now: its labels are checked right after
        // Open, with no frame stepped in between.
        Book(c.day);

        StageResultPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(popup->m_townNameLabel), "Maple Green");
        EXPECT_EQ(Text(popup->m_dayLabel), "DAY 5");
        for (size_t i = 0; i < c.day.records.size(); ++i)
            EXPECT_EQ(Text(popup->m_infoLabels[i]), std::to_string(c.day.records[i])) << "counter " << i;
        for (size_t i = 0; i < c.met.size(); ++i)
            EXPECT_EQ(popup->m_questCells[i]->m_successSkeleton->sceneObject()->activeSelf(), c.met[i])
                << "quest " << i;
        // The amount lines show the plain booked figures. Boosters and quest rate enter only the
        // total, so sales of 1000 print as 1,000 while counting as 1500 there.
        EXPECT_EQ(Text(popup->m_salesLabel), c.amounts[0]);
        EXPECT_EQ(Text(popup->m_tipLabel), c.amounts[1]);
        EXPECT_EQ(Text(popup->m_refillMaterialLabel), c.amounts[2]);
        EXPECT_EQ(Text(popup->m_starGemLabel), std::to_string(c.day.starGem));
        EXPECT_EQ(Text(popup->m_totalStarGemLabel), std::to_string(c.day.starGem));
        EXPECT_EQ(Text(popup->m_questRewardLabel), c.rate);
        EXPECT_EQ(Text(popup->m_totalSalesLabel), c.total);
        EXPECT_EQ(popup->m_salesBoosterTrans->sceneObject()->activeSelf(), c.salesBadge);
        EXPECT_EQ(popup->m_tipBoosterTrans->sceneObject()->activeSelf(), c.tipBadge);
        EXPECT_EQ(Shown(popup->m_starGemAdObject), c.day.starGem > 0);
        EXPECT_EQ(popup->m_allClearQuestParticle->sceneObject()->activeSelf(), c.clearSounds == 1);

        // Sounds are counted after one frame. "effect/result" is left out here because it belongs
        // to the end of the opening, which takes longer.
        s.Step();
        EXPECT_EQ(s.Plays("effect/result_popup"), 1);
        EXPECT_EQ(s.Plays("effect/all_clear"), c.clearSounds);
        EXPECT_EQ(s.Plays("effect/result_fail"), c.failSounds);
    }
}

TEST_F(StageResultPopupTest, ABoosterBadgeSitsJustPastThePrintedAmount) {
    ShiftPopupTestScene::Enter(1, 5);
    ShiftPopupTestScene::SetBoosterDays(SkillType::PriceIncrease, 1);
    ShiftPopupTestScene::SetBoosterDays(SkillType::TipIncrease, 3);
    // The empty braces replace the default of eight zeros, so no counters are booked; only sales
    // and tips matter for the badges.
    Book({1000, 200, 0, 0, {}});
    StageResultPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // A digit or comma of a 24-unit font prints 12 wide: "1,000" is 60 wide, "200" is 36; then 23 more.
    const platform::Vector3 sales = popup->m_salesBoosterTrans->localPosition();
    EXPECT_FLOAT_EQ(sales.x, ShiftPopupTestScene::kSalesX + 60 + 23);
    EXPECT_FLOAT_EQ(sales.y, 40);
    const platform::Vector3 tip = popup->m_tipBoosterTrans->localPosition();
    EXPECT_FLOAT_EQ(tip.x, ShiftPopupTestScene::kTipX + 36 + 23);
    EXPECT_FLOAT_EQ(tip.y, 0);
}

TEST_F(StageResultPopupTest, TheEndOfTheOpeningPlaysTheResultSound) {
    ShiftPopupTestScene::Enter(1, 5);
    ASSERT_NE(Open(), nullptr);
    // The opening ends between 0.2 and 0.4 s: silent at the first check, heard once at the second.
    // The tests that tap a button run the same 0.4 s first.
    scene.RunFor(0.2);
    EXPECT_EQ(scene.Plays("effect/result"), 0);
    scene.RunFor(0.2);
    EXPECT_EQ(scene.Plays("effect/result"), 1);
}

TEST(StageResultPopup, NextLoadsTheTownsNextStageWithItsTutorialArmedWhenNewer) {
    struct Case {
        const char* name;
        int town;
        // The following stage brings tutorial 5. That is newer than 0, so it is armed; it is not
        // newer than 5, so a player who has done it gets none.
        int lastTutorial;
        int nextStage;  // 0: none
        TutorialStatus tutorial;
        const char* scene;
    };
    const std::vector<Case> cases = {
        {"a newer tutorial", 1, 0, 2, TutorialStatus::Play, "Game"},
        {"a tutorial already done", 1, 5, 2, TutorialStatus::None, "Game"},
        {"no stage row", 2, 0, 0, TutorialStatus::None, "Shift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShiftPopupTestScene s;
        // One business day done: the next is the town's second.
        ShiftPopupTestScene::Enter(c.town, 1);
        TutorialManager::Instance()->LastTutorialID = c.lastTutorial;
        StageResultPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        s.RunFor(0.4);

        popup->onClickNext();
        // Stack, stage and tutorial are settled within the tap itself, as no frame has run yet.
        // The scene change is checked only after 3 more seconds.
        EXPECT_TRUE(PopupUI::popupStack().empty());
        // Without a following row the entered stage ends up null and the scene stays "Shift". The
        // assertion keeps the id check below from reading a null row.
        ASSERT_EQ(QBUser::EnterStageData != nullptr, c.nextStage != 0);
        if (c.nextStage != 0) {
            EXPECT_EQ(QBUser::EnterStageData->id(), c.nextStage);
        }
        EXPECT_EQ(TutorialManager::Instance()->TutorialStatus, c.tutorial);
        if (c.tutorial == TutorialStatus::Play) {
            ASSERT_NE(TutorialManager::Instance()->CurrentTutorialData(), nullptr);
            EXPECT_EQ(TutorialManager::Instance()->CurrentTutorialData()->id(), 5);
        }
        s.RunFor(3.0);
        EXPECT_EQ(ShiftPopupTestScene::SceneName(), c.scene);
        // Still the shift's screen kind, so the new shift settles its day.
        EXPECT_EQ(QBUser::Scene, Scene::Game);
    }
}

TEST_F(StageResultPopupTest, NextWithoutAnEnteredTownDoesNothing) {
    // A stage without a town is enough to open the popup but not to go on, so popup, stage and
    // scene must all stay as they are.
    QBUser::EnterStageData = StageTable::GetData(1);
    StageResultPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    scene.RunFor(0.4);
    popup->onClickNext();
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_EQ(QBUser::EnterStageData, StageTable::GetData(1));
    EXPECT_EQ(ShiftPopupTestScene::SceneName(), "Shift");
}

TEST_F(StageResultPopupTest, MainLeavesForTheLobbyOutsideAnyShift) {
    ShiftPopupTestScene::Enter(1, 5);
    StageResultPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    scene.RunFor(0.4);
    popup->onClickMain();
    // The screen kind is cleared at once, while the load of "Main" is given time to finish.
    EXPECT_EQ(QBUser::Scene, Scene::None);
    EXPECT_TRUE(scene.app().RunUntil([] { return ShiftPopupTestScene::SceneName() == "Main"; }, 600));
}

// A result over a day with 7 star gems, open for 0.4 s; the end of the day has already paid the gems once
// (the wallet holds 107) when the player taps the video.
struct VideoDay {
    VideoDay() {
        ShiftPopupTestScene::Enter(1, 5);
        Book({100, 0, 0, 7, {}});
        popup = Open();
        // The wallet is set by hand to 107, so one rewarded video with the day's 7 gems must bring
        // it to 114, and a second payment would show as 121.
        Wealth::Instance()->StarGem(107);
        // A video lasts 1 s: a single frame after the tap leaves it pending, and a run of 3 s sees
        // its answer.
        scene.app().video().options().videoSeconds = 1.0;
        scene.RunFor(0.4);
    }
    int64_t Gems() { return Wealth::Instance()->StarGem(); }

    // Built before the constructor body runs, which needs the scene for its state and its popup.
    ShiftPopupTestScene scene;
    // Not owned. Stays null if the popup failed to open, which is why the tests assert on it
    // first.
    StageResultPopup* popup = nullptr;
};

// VideoDay is a base here so that tests reach scene and popup directly; the StageResultVideo tests
// create their own VideoDay.
class StageResultVideoTest : public ::testing::Test, public VideoDay {};

TEST_F(StageResultVideoTest, ARewardedVideoPaysTheDayStarGemsOnceMoreAndHidesItsButton) {
    ASSERT_NE(popup, nullptr);
    popup->onClickStarGemAD();
    EXPECT_TRUE(QBUser::isPlayGameAd);
    scene.RunFor(3.0);
    EXPECT_EQ(Gems(), 114);
    // The label now shows the day's gems twice over, 7 + 7, not the wallet's amount.
    EXPECT_EQ(Text(popup->m_starGemLabel), "14");
    EXPECT_EQ(Text(popup->m_totalStarGemLabel), "14");
    EXPECT_FALSE(Shown(popup->m_starGemAdObject));
    // The facade reports the popup's placement.
    ASSERT_EQ(scene.app().analytics().events().size(), 1u);
    EXPECT_EQ(scene.app().analytics().events()[0].params[1].second, StageResultPopup::kStarGemPlacement);

    // A tap after the payment starts no second video: the show count stays at 1 and the wallet at
    // 114.
    popup->onClickStarGemAD();
    scene.RunFor(3.0);
    EXPECT_EQ(Gems(), 114);
    EXPECT_EQ(scene.app().video().showCount(), 1);
}

TEST_F(StageResultVideoTest, TapsBeforeTheAnswerAreIgnoredSoOneVideoPaysOnce) {
    ASSERT_NE(popup, nullptr);
    popup->onClickStarGemAD();
    // One frame passes, so the first video is under way but unanswered when the next taps arrive.
    scene.Step();
    popup->onClickStarGemAD();
    popup->onClickStarGemAD();
    // A second request would have been refused at once; the button stays locked on the first one.
    EXPECT_TRUE(popup->isWaitingStarGemAD());
    scene.RunFor(3.0);
    EXPECT_FALSE(popup->isWaitingStarGemAD());
    EXPECT_EQ(scene.app().video().showCount(), 1);
    EXPECT_EQ(Gems(), 114);
    EXPECT_EQ(Text(popup->m_starGemLabel), "14");
}

TEST(StageResultVideo, AVideoWithoutRewardChangesNothingAndUnlocksTheButton) {
    const std::vector<VideoOutcome> outcomes = {VideoOutcome::ClosedWithoutReward, VideoOutcome::NoFill,
                                                VideoOutcome::Offline};
    for (const VideoOutcome outcome : outcomes) {
        SCOPED_TRACE(static_cast<int>(outcome));
        VideoDay d;
        ASSERT_NE(d.popup, nullptr);
        // The script covers the next video only; the second tap below is rewarded without another
        // script.
        d.scene.app().video().Script(outcome);
        d.popup->onClickStarGemAD();
        d.scene.RunFor(3.0);
        EXPECT_FALSE(d.popup->isWaitingStarGemAD());
        EXPECT_EQ(d.Gems(), 107);
        EXPECT_EQ(Text(d.popup->m_starGemLabel), "7");
        EXPECT_TRUE(Shown(d.popup->m_starGemAdObject));

        // The next video, rewarded, still pays.
        d.popup->onClickStarGemAD();
        d.scene.RunFor(3.0);
        EXPECT_EQ(d.Gems(), 114);
    }
}

TEST(StageResultVideo, OfflineTheTapIsAnsweredAtOnceAndTheButtonStaysOpen) {
    VideoDay d;
    ASSERT_NE(d.popup, nullptr);
    // Here the device itself is offline, unlike the scripted Offline outcome above. No frame runs
    // before the checks, so the refusal has to arrive within the tap.
    d.scene.app().app().device().internetReachable(false);
    d.popup->onClickStarGemAD();
    EXPECT_FALSE(d.popup->isWaitingStarGemAD());
    EXPECT_EQ(d.Gems(), 107);
    EXPECT_TRUE(Shown(d.popup->m_starGemAdObject));
}

TEST_F(StageResultVideoTest, AVideoAnsweredAfterThePopupClosedStillPays) {
    ASSERT_NE(popup, nullptr);
    popup->onClickStarGemAD();
    scene.Step();
    // From here on the popup pointer is not used again; the payment is read from the wallet, which
    // does not depend on the popup.
    popup->HideUI();
    scene.RunFor(3.0);
    EXPECT_EQ(Gems(), 114);
}
