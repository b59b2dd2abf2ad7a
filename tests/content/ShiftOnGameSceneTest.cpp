// The shift as a whole on the shipped "Game" scene and sample content: the day's opening, its end and
// what it commits, read against the content's own tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Config.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "progression/AchievementType.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "progression/TownRecord.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/ShopTable.h"
#include "progression/tables/StageData.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SoundLoopManager.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services_testing/SoundTemplates.h"
#include "shift/GameBgManager.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/TownBgObject.h"
#include "shift/TutorialManager.h"
#include "widgets/vyDragScriptUpdate.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook {
namespace {

// The town the fixture enters, so TownOf(kTown) and QBUser::EnterTown mean the same town unless a
// test enters another.
constexpr int kTown = 1;

// Gives OutOfIndex both for an empty stack and for a top entry that is null, so a comparison with
// a real popup type fails instead of dereferencing nothing.
PopupType TopPopup() {
    const auto& stack = PopupUI::popupStack();
    return stack.empty() || !stack.back() ? PopupType::OutOfIndex : stack.back()->popupType();
}

// Adds each comparison as 0 or 1; a null entry counts as 0 because its type is not read.
int OpenPopups(PopupType kind) {
    int n = 0;
    for (const auto& popup : PopupUI::popupStack()) n += popup && popup->popupType() == kind;
    return n;
}

std::shared_ptr<Town> TownOf(int id) {
    return TownManager::Instance()->Get(id);
}

// Counts the slots of m_guests in Play. The boss is read separately, through m_bossGuestObject.
int Seated(const OrderManager& orders) {
    int n = 0;
    for (const auto& guest : orders.m_guests) n += guest->Status == CommonStatus::Play;
    return n;
}

// The record is dereferenced unchecked, so the id must be one the record manager has.
int32_t TownCount(int id, AchievementType type) {
    return TownRecordManager::Instance()->Get(id)->Get(type);
}

// The player's saved state as the host prepares it, with a town entered at a stage and no tutorial armed;
// Start loads "Game" and runs the frame in which its Start calls run.
class ShiftOnGameSceneTest : public ::testing::Test {
protected:
    // Reset comes first so that it cannot throw away what follows: the prepared game, the cleared
    // tutorial and the entered town and stage. The scene is not started here, which lets a test
    // change that state before it calls Start.
    ShiftOnGameSceneTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        Reset();
        PrepareGame(t.app().world());
        TutorialManager::Instance()->SetTutorial(nullptr);
        Enter(kTown, 1);
    }
    ~ShiftOnGameSceneTest() override { Reset(); }

    // Runs before and after a test. SelectDragScript is a static and is cleared by hand next to
    // the process state, so a selection does not pass from one test to the next.
    static void Reset() {
        platform::ProcessState::ResetAll();
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    // Enters as the lobby does; the stage must be one the content has.
    static void Enter(int townID, int stageID) {
        QBUser::EnterTown = TownOf(townID);
        QBUser::EnterStageData = StageTable::GetData(stageID);
        // A fatal assertion returns from this function alone and the caller goes on. It also needs
        // a function returning void, so the constructor calls Enter instead of asserting itself.
        ASSERT_NE(QBUser::EnterTown, nullptr);
        ASSERT_NE(QBUser::EnterStageData, nullptr);
    }

    // Must follow Enter, since the day opens on the entered town and stage. Some tests call it
    // several times; the three pointers are then fetched again, and pointers taken from the
    // previous scene must not be used after it.
    void Start() {
        t.app().Start(Layouts::kGameScene);
        t.Step();
        layer = GameLayer::Instance();
        ASSERT_NE(layer, nullptr);
        orders = layer->m_orderManager.get();
        ui = GameUI::Instance();
        ASSERT_NE(orders, nullptr);
        ASSERT_NE(ui, nullptr);
    }

    // Converts seconds to frames at 60 a second. The added half rounds to the nearest frame: 1.4
    // seconds gives 84, where plain truncation could drop to 83 if the product fell just short.
    void RunFor(float seconds) { t.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps until `done` holds, for at most `seconds`; whether it came.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        // The condition is tested before a step, so nothing runs if it already holds. A limit of 5
        // seconds allows 300 frames, and the last call to done() also sees the result of the final
        // one.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) t.Step();
        return done();
    }

    int Plays(std::string_view clip) { return t.app().System<platform::AudioSystem>().playCount(clip); }

    platform::TestApplication t;
    // Null until Start fills it, like the two below. These are plain pointers into the running
    // scene and own nothing.
    GameLayer* layer = nullptr;
    OrderManager* orders = nullptr;
    GameUI* ui = nullptr;
};

TEST_F(ShiftOnGameSceneTest, StartOpensTheDayAndItsQuestPopupForOneAndAHalfSeconds) {
    // Added before the day opens, so the zero read after Start shows that opening clears the sales
    // gold left from before.
    StageRecordManager::Instance()->AddSalesGold(50);
    Start();
    EXPECT_TRUE(QBUser::IsPlayGame());
    EXPECT_EQ(StageRecordManager::Instance()->SalesGold(), 0);
    EXPECT_EQ(Plays("effect/rabbit_oder"), 1);
    const TownData* row = TownOf(kTown)->TownData();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Plays("bgm/" + row->BGM()), 1);
    EXPECT_EQ(TopPopup(), PopupType::StageQuestStartPopup);
    EXPECT_TRUE(ui->m_timer->isPlay());
    EXPECT_TRUE(ui->IsTouch());

    // 1.4 seconds is just short of the popup's 1.5, and 0.2 more takes it to 1.6. The closing
    // animation then gets its own time plus a margin before the stack must be empty.
    RunFor(1.4f);
    EXPECT_EQ(TopPopup(), PopupType::StageQuestStartPopup);
    RunFor(0.2f);
    RunFor(PopupUI::kAnimTime + 0.1f);
    EXPECT_TRUE(PopupUI::popupStack().empty());
}

TEST_F(ShiftOnGameSceneTest, ATutorialShiftStandsTheClockStillAndSeatsNobody) {
    // Set before Start, because the scene must open with the tutorial already playing; the fixture
    // has cleared it.
    TutorialManager::Instance()->TutorialStatus = TutorialStatus::Play;
    Start();
    // Well past the two seconds after which a first guest normally comes, so empty seats mean that
    // guests are held back and not merely that none is due yet.
    RunFor(5.0f);
    EXPECT_FALSE(ui->m_timer->isPlay());
    for (const auto& guest : orders->m_guests) EXPECT_EQ(guest->Status, CommonStatus::Cache);
    EXPECT_EQ(orders->m_bossGuestObject->Status, CommonStatus::Cache);
    EXPECT_FALSE(ui->IsTouch());
}

TEST_F(ShiftOnGameSceneTest, TheClockRunningOutEndsTheDayWithTheResultAndCommitsIt) {
    const std::shared_ptr<TownBuff> booster = TownOf(kTown)->GetTownBuff(SkillType::BusinessIncrease);
    ASSERT_NE(booster, nullptr);
    // Two days, so that the one spent leaves 1 and the booster is seen to count down by a single
    // day.
    booster->Day(2);
    TownRecordManager::Instance()->Get(kTown)->Set(AchievementType::HighScore, 0);
    const int64_t wallet = Wealth::Instance()->Gold();
    const int32_t days = TownOf(kTown)->BusinessDays();
    Start();
    // The day settles 150 - 30 = 120. The 100 of sales gold is kept out of that sum, so a wallet
    // that rose by 220 would show it had been counted.
    StageRecordManager::Instance()->AddSalesGold(100);
    StageRecordManager::Instance()->AddStageGold(150);
    StageRecordManager::Instance()->AddRefillMaterialGold(-30);

    // Called directly instead of waiting for the clock. The checks below follow without a step, so
    // the popup, the wallet and the records must all be settled within this call.
    orders->TimeUp();

    EXPECT_EQ(TopPopup(), PopupType::StageResultPopup);
    EXPECT_EQ(Plays("effect/gameover"), 1);
    EXPECT_TRUE(layer->IsEndOfDay());
    EXPECT_FALSE(ui->m_timer->isPlay());
    EXPECT_EQ(Wealth::Instance()->Gold(), wallet + 120);
    EXPECT_EQ(TownOf(kTown)->BusinessDays(), days + 1);
    EXPECT_EQ(booster->Day(), 1);
    EXPECT_EQ(TownCount(kTown, AchievementType::HighScore), 120);

    // The whole day lands in the settings store with the frame's commit.
    t.Step();
    auto& store = t.settings();
    EXPECT_EQ(store.GetString(Config::SAVE_GOLD_KEY, ""), std::to_string(wallet + 120));
    // The record is searched for the digits of the high score, without parsing how it is stored.
    EXPECT_NE(store.GetString(Config::SAVE_TOWN_RECORD_MANAGER_KEY, "").find("120"), std::string::npos);
}

TEST_F(ShiftOnGameSceneTest, TheDayEndsOnlyOnce) {
    const int64_t wallet = Wealth::Instance()->Gold();
    const int32_t days = TownOf(kTown)->BusinessDays();
    Start();
    StageRecordManager::Instance()->AddStageGold(40);
    orders->TimeUp();
    // The day has already ended here, and these two calls must add nothing: one result popup, one
    // sound, one business day and 40 gold, not 80.
    orders->checkCompleteOrder();
    layer->EndOfDay();
    EXPECT_EQ(OpenPopups(PopupType::StageResultPopup), 1);
    EXPECT_EQ(Plays("effect/gameover"), 1);
    EXPECT_EQ(TownOf(kTown)->BusinessDays(), days + 1);
    EXPECT_EQ(Wealth::Instance()->Gold(), wallet + 40);
}

// Each case is a fresh scene on the same saved state, as a day after another.
TEST_F(ShiftOnGameSceneTest, HighScoreRisesOnlyToABetterShiftGold) {
    // The high score before the day, the stage gold earned in it, and the high score expected
    // after it.
    struct Case {
        std::string name;
        int32_t old;
        int64_t gold;
        int32_t score;
    };
    // 120 replaces 100 but leaves 200 standing. A day that loses 30 leaves a score of 0 at 0, so a
    // loss is not recorded as a score.
    const std::vector<Case> cases = {
        {"better day", 100, 120, 120},
        {"worse day", 200, 120, 200},
        {"costs beyond the takings", 0, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds the old score for this case, since the record carries over from the case before
        // and would otherwise decide the outcome.
        TownRecordManager::Instance()->Get(kTown)->Set(AchievementType::HighScore, c.old);
        Start();
        StageRecordManager::Instance()->AddStageGold(c.gold);
        orders->TimeUp();
        EXPECT_EQ(TownCount(kTown, AchievementType::HighScore), c.score);
    }
}

TEST_F(ShiftOnGameSceneTest, DayQuestSuccessNeedsEveryGuestAndNoFailure) {
    const int32_t quest = QBUser::EnterStageData->QuestGuestCount();
    // With a quest of zero guests, the case that is one guest short would ask for a negative
    // count.
    ASSERT_GT(quest, 0);
    struct Case {
        std::string name;
        int served;
        StageRecordType failure;
        int32_t successes;
    };
    // Stands for no failure. The loop adds one record of this type in every case, so the harmless
    // cases need a type that does not spoil the quest.
    const StageRecordType none = StageRecordType::SuccessDrinkOrder;
    // A failure outweighs surplus: two guests more than the quest asks for still fail it if one
    // left unhappy. Food thrown away does the same when the count is exactly met.
    const std::vector<Case> cases = {
        {"every guest met", quest, none, 1},
        {"one guest short", quest - 1, none, 0},
        {"an unhappy guest", quest + 2, StageRecordType::FailGuestSatisfaction, 0},
        {"food thrown away", quest, StageRecordType::FailFood, 0},
    };
    // A running total, because the town's successes are kept from one case to the next: the first
    // case raises it by 1 and the other three must leave it there.
    int32_t expected = TownCount(kTown, AchievementType::StageQuestSuccess);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // Added after Start, which has to begin the count anew. If the first case's guests were
        // still counted, the case with one guest short would pass the quest.
        StageRecordManager::Instance()->AddStageRecord(StageRecordType::SuccessOrder, c.served);
        StageRecordManager::Instance()->AddStageRecord(c.failure, 1);
        orders->TimeUp();
        expected += c.successes;
        EXPECT_EQ(TownCount(kTown, AchievementType::StageQuestSuccess), expected);
    }
}

TEST_F(ShiftOnGameSceneTest, PackageOfferIsNotedAfterItsStages) {
    struct Case {
        int stage;
        int shop;
    };
    // A shop id of 0 means that no offer is expected, and the check at the end turns a null offer
    // into the same 0.
    const std::vector<Case> cases = {{5, Config::STARTER_PACK_SHOP_ID},
                                     {20, Config::SUPER_CELEB_PACK_SHOP_ID},
                                     {2010, Config::SUPER_CELEB_PACK_SHOP_ID},
                                     {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        if (c.shop) {
            // Makes a shop row that the content lacks fail here, instead of looking like an offer
            // that was not made.
            ASSERT_NE(ShopTable::GetData(c.shop), nullptr);
        }
        // The offer lives on QBUser and outlasts the scene. Without this, stage 1, which expects
        // none, would still find the one noted after stage 2010.
        QBUser::Instance()->SetShopPackageInduceData(nullptr);
        Enter(kTown, c.stage);
        Start();
        orders->TimeUp();
        // A boss stage's boss sits down at once; the day ends when it leaves.
        ASSERT_TRUE(RunUntil([&] { return layer->IsEndOfDay(); }, 180.0f));
        const ShopData* offer = QBUser::Instance()->shopPackageInduceData();
        EXPECT_EQ(offer ? offer->id() : 0, c.shop);
    }
}

TEST_F(ShiftOnGameSceneTest, LeavingForTheLobbyDuringTheDaySettlesNothingWhenTheClockRunsOut) {
    const int64_t wallet = Wealth::Instance()->Gold();
    const int32_t days = TownOf(kTown)->BusinessDays();
    // Both reads of this key use the same default, so a wallet that was not saved before the day
    // and is still not saved after it compares equal.
    const std::string savedGold = t.settings().GetString(Config::SAVE_GOLD_KEY, "none");
    Start();
    StageRecordManager::Instance()->AddStageGold(80);
    const auto ordering = [&] {
        for (const auto& guest : orders->m_guests)
            if (guest->Status == CommonStatus::Play) return true;
        return false;
    };
    // A guest must be seated before leaving, so that the test covers a guest walking out as well
    // as the clock running down. The first one is due after two seconds, within the five allowed.
    ASSERT_TRUE(RunUntil(ordering, 5.0f));
    ASSERT_TRUE(ui->m_timer->isPlay());
    // The pause popup's lobby button clears the scene kind, then the transition runs on while the clock
    // runs out and the seated guests, served by nobody, leave.
    QBUser::Scene = Scene::None;
    // The extra second carries the run past the end of the clock, which the closed object checked
    // below confirms.
    RunFor(orders->TotalRecipesOrderTime() + 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !ordering(); }, 120.0f));

    EXPECT_TRUE(ui->m_timerClosedObject->activeSelf());
    EXPECT_FALSE(QBUser::IsPlayGame());
    EXPECT_EQ(OpenPopups(PopupType::StageResultPopup), 0);
    EXPECT_FALSE(layer->IsEndOfDay());
    EXPECT_EQ(TownOf(kTown)->BusinessDays(), days);
    EXPECT_EQ(Wealth::Instance()->Gold(), wallet);
    // Saved values reach the store with a frame's commit, so one more frame gives a wrongly
    // settled wallet the chance to show up.
    t.Step();
    EXPECT_EQ(t.settings().GetString(Config::SAVE_GOLD_KEY, "none"), savedGold);
}

TEST_F(ShiftOnGameSceneTest, TheFirstGuestComesAfterTwoSecondsThenOneOnEveryBeatIntoTheFirstFreeSlot) {
    Start();
    // Taken after the frame that Start runs; the arrival times below are measured from here.
    const float start = platform::Time::time();
    const float beat = orders->getOrderDelayTime();
    ASSERT_GT(beat, 0.0f);
    ASSERT_LE(beat, static_cast<float>(QBUser::EnterStageData->GuestDelaySec()));
    const int slots = static_cast<int>(orders->m_guests.size());
    // The second slot is the one freed later, so there must be at least two.
    ASSERT_GE(slots, 2);
    // Each wait ends on the first frame past it, so the beat may slip by a frame per guest.
    for (int k = 1; k <= slots; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(RunUntil([&] { return Seated(*orders) == k; }, beat + 3.0f));
        // The first guest is due at 2 seconds and the third at 2 plus two beats. A frame lasts
        // about 0.017 seconds, so the tolerance of 0.02 per guest covers one late frame each, 0.06
        // for the third.
        EXPECT_NEAR(platform::Time::time() - start, 2.0f + static_cast<float>(k - 1) * beat,
                    0.02f * static_cast<float>(k));
        EXPECT_EQ(orders->m_guests[static_cast<size_t>(k - 1)]->Status, CommonStatus::Play);
        EXPECT_TRUE(orders->m_guests[static_cast<size_t>(k - 1)]->sceneObject()->activeSelf());
    }

    // Every slot busy: the next beat seats nobody; a slot freed later fills at the beat after.
    RunFor(beat + 0.5f);
    // The beat that found no free slot must not use up an order: the pivot stays at the number of
    // guests seated, or at the end of the list if that is shorter.
    EXPECT_EQ(static_cast<size_t>(orders->recipePivot()),
              std::min(static_cast<size_t>(slots), orders->recipes().size()));
    GuestObject& second = *orders->m_guests[1];
    // Frees the slot by hand, with the status first so that the finish callback already finds it
    // empty. The loop after it shows that the slot is not refilled on the spot and that the others
    // are untouched.
    second.Status = CommonStatus::Cache;
    second.OnFinishOrder(&second);
    for (size_t i = 0; i < orders->m_guests.size(); ++i)
        EXPECT_EQ(orders->m_guests[i]->Status, i == 1 ? CommonStatus::Cache : CommonStatus::Play);
    // Half a second has passed since the missed beat, so this stops 0.1 seconds before the next
    // one. The slot must still be empty here and fill within the 0.3 seconds that follow.
    RunFor(beat - 0.6f);
    EXPECT_EQ(second.Status, CommonStatus::Cache);
    ASSERT_TRUE(RunUntil([&] { return second.Status == CommonStatus::Play; }, 0.3f));
    // The day's list gives the first orders; past its end each guest gets a fresh one.
    EXPECT_EQ(static_cast<size_t>(orders->recipePivot()),
              std::min(static_cast<size_t>(slots) + 1, orders->recipes().size()));
    EXPECT_NE(second.recipes(), nullptr);
}

TEST_F(ShiftOnGameSceneTest, ABossComesAtOnceAndNormalGuestsOnlyOnceItHasGone) {
    const StageData* bossDay = nullptr;
    // Takes the first row that names a boss recipe, so the test does not depend on a fixed stage
    // id.
    for (const auto& row : StageTable::Datas())
        if (!bossDay && row && row->BossRecipeID() > 0) bossDay = row.get();
    ASSERT_NE(bossDay, nullptr);
    // Replaces the fixture's stage, and has to happen before Start builds the day from it.
    QBUser::EnterStageData = bossDay;
    Start();
    GuestObject& boss = *orders->m_bossGuestObject;
    EXPECT_EQ(boss.Status, CommonStatus::Play);
    // The boss takes the first entry of the day's orders; the last check makes sure that the first
    // normal guest is not given it again.
    EXPECT_EQ(boss.recipes(), orders->recipes()[0]);
    EXPECT_TRUE(orders->IsShowBoss());

    // Served by nobody, the boss leaves once its patience runs out; no normal guest sits meanwhile.
    ASSERT_TRUE(RunUntil([&] { return boss.Status != CommonStatus::Play; }, 180.0f));
    EXPECT_EQ(Seated(*orders), 0);
    // The boss leaves in two steps. Once out of Play it is no longer ordering but does not yet
    // count as complete; that comes when it reaches Cache, even though nobody served it.
    EXPECT_FALSE(StageRecordManager::Instance()->IsCompleteBoss());
    ASSERT_TRUE(RunUntil([&] { return boss.Status == CommonStatus::Cache; }, 30.0f));
    EXPECT_TRUE(StageRecordManager::Instance()->IsCompleteBoss());
    EXPECT_FALSE(orders->IsShowBoss());
    EXPECT_EQ(Seated(*orders), 0);
    // The two-second wait for a first guest starts when the boss has gone: at 1.9 seconds the
    // slots are still empty, and at 2.1 the first is taken.
    RunFor(1.9f);
    EXPECT_EQ(Seated(*orders), 0);
    RunFor(0.2f);
    EXPECT_EQ(orders->m_guests[0]->Status, CommonStatus::Play);
    EXPECT_NE(orders->m_guests[0]->recipes(), orders->recipes()[0]);
}

TEST_F(ShiftOnGameSceneTest, EachTownOfTheContentShowsItsOwnBackgroundAlone) {
    ASSERT_FALSE(TownTable::Datas().empty());
    for (const auto& row : TownTable::Datas()) {
        SCOPED_TRACE(row->id());
        // Set directly, so the stage stays the one the fixture entered while the town changes with
        // each new scene.
        QBUser::EnterTown = TownOf(row->id());
        ASSERT_NE(QBUser::EnterTown, nullptr);
        Start();
        int shown = 0;
        for (const auto& bg : layer->m_gameBgManger->m_townBgObjects) {
            const bool active = bg->sceneObject()->activeSelf();
            shown += active;
            // Checks both directions: the background with the town's id must be active and the
            // others must not.
            EXPECT_EQ(active, bg->ID == row->id()) << "background " << bg->ID;
        }
        // The loop alone would pass if no background had this id. The count catches that as 0, and
        // two backgrounds sharing the id as 2.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(ShiftOnGameSceneTest, ThePausesMainLeavesForTheLobbyWithoutSettlingTheDay) {
    // The content ships no lobby yet: a stand-in records that it was built.
    bool lobbyBuilt = false;
    t.app().world().RegisterScene("Main", [&lobbyBuilt] { lobbyBuilt = true; });
    const int64_t wallet = Wealth::Instance()->Gold();
    Start();
    // Waits out the quest popup's second and a half, so that the pause is opened after it.
    RunFor(2.0f);
    ui->onClickPause();
    const platform::Ref<PopupUI> pause = ui->PausePopup();
    ASSERT_TRUE(pause);
    RunFor(0.3f);
    StageRecordManager::Instance()->AddStageGold(80);
    // Gives the shift a running loop, so the silence checked in the lobby is not there from the
    // start.
    SoundLoopManager::Instance()->Play("walk");

    // Calls the button's handler by name, without a tap. The scene kind and the time scale must
    // change within the call, before the transition has run a frame.
    pause->CallMethod("onClickMain");
    EXPECT_EQ(QBUser::Scene, Scene::None);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The clock running out on the way out settles nothing.
    orders->TimeUp();
    EXPECT_EQ(OpenPopups(PopupType::StageResultPopup), 0);
    EXPECT_EQ(Wealth::Instance()->Gold(), wallet);
    // A second tap on the way out starts nothing more.
    pause->CallMethod("onClickMain");
    ASSERT_TRUE(RunUntil([] { return platform::SceneManager::activeSceneName() == "Main"; }, 5.0f));
    EXPECT_TRUE(lobbyBuilt);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The shift's loops do not follow the player into the lobby.
    t.Step();
    EXPECT_EQ(Sounding("effect/walk"), 0);
    EXPECT_EQ(Wealth::Instance()->Gold(), wallet);
}

TEST_F(ShiftOnGameSceneTest, DestroyingTheSceneStopsEveryLoopingSound) {
    Start();
    SoundLoopManager::Instance()->Play("walk");
    // Proves that the loop is sounding, without which the zero at the end would say nothing.
    ASSERT_EQ(Sounding("effect/walk"), 1);
    // No frame runs between this and the check, so the loop has to be stopped by the destruction
    // itself and not by a later update.
    t.app().world().DestroyImmediate(layer->sceneObject());
    EXPECT_EQ(Sounding("effect/walk"), 0);
}

}  // namespace
}  // namespace Tollbrook
