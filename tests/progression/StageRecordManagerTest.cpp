/*
 * Exercises the tally of one shift, from the bookings made during play to the commit that Save
 * makes into the wallet, the achievements, the town records, the quests and the settings store.
 * The fixture resets the process state and loads a new tally for each test, so the tests can work
 * on the singletons directly. Amounts go in through the Add methods and come back through the
 * getters, the accumulator list, or achievementDict, which gives a sum per achievement row.
 * Settings writes gather until the application ticks, so the Save tests end a frame before they
 * count commits.
 */
#include "platform/base/ProcessState.h"
#include "progression/StageRecordManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TownFixture.h"
#include "foundation/Config.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "progression/AchievementManager.h"
#include "progression/AnalyticsManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/ShiftHooks.h"
#include "progression/Wealth.h"
#include "progression/tables/AchievementTable.h"

using namespace Tollbrook;

namespace {

// The sample towns with five achievements: gold, any drink, drink 5 only, tips and star gems.
class StageRecordManagerTest : public ::testing::Test {
protected:
    StageRecordManagerTest() {
        // Rows 2 and 3 share a type and differ only in TargetID, so a single SellDrink booking can
        // feed one or both of them.
        m_towns.Load<AchievementTable>(
            "ID\tAchievementType\tRepeatType\tTargetID\tGoal\tGoalIncrease\tRewardPoolID\n"
            "1\tGainGold\tOnce\t0\t1000\t0\t1\n"
            "2\tSellDrink\tOnce\t0\t50\t0\t1\n"
            "3\tSellDrink\tOnce\t5\t50\t0\t1\n"
            "4\tGainTip\tOnce\t0\t50\t0\t1\n"
            "5\tGainStarGem\tOnce\t0\t50\t0\t1\n");
        // The members are built before this body runs, so the town tables are already filled when
        // the managers load. The achievement rows must likewise be in place before
        // loadAchievements.
        TownFixture::LoadAll();
        AchievementManager::Instance()->loadAchievements();
        tally().Load();
    }
    // This body runs before the members are destroyed, so the achievement rows go while the town
    // tables and the process state still stand.
    ~StageRecordManagerTest() override { AchievementTable::Clear(); }

    static StageRecordManager& tally() { return *StageRecordManager::Instance(); }
    // Reads the lasting achievement by its row ID, which the shift's own achievementDict does not
    // change until Save.
    static int32_t AchievementValue(int id) {
        return AchievementManager::Instance()->GetAchievement(id)->value();
    }
    static int32_t TownCount(int townID, AchievementType type) {
        return TownRecordManager::Instance()->Get(townID)->Get(type);
    }
    // A cast to a reference throws std::bad_cast when the application runs on another kind of
    // store, so a wrong setup fails at once.
    static platform::MemorySettingsStore& store() {
        return dynamic_cast<platform::MemorySettingsStore&>(platform::Application::current().settings());
    }
    // One frame of the application, ending with its settings commit.
    static void EndFrame() { platform::Application::current().Tick(platform::TestApplication::kStep); }
    static platform::RecordingAnalyticsService& recorder() {
        return dynamic_cast<platform::RecordingAnalyticsService&>(
            platform::Application::current().analytics());
    }

    // Declared first: the process is fresh before the towns' tables load, and again once they are gone.
    struct FreshProcess {
        FreshProcess() { platform::ProcessState::ResetAll(); }
        ~FreshProcess() { platform::ProcessState::ResetAll(); }
    } m_fresh;
    TownFixture m_towns;
};

using Accumulator = std::pair<AchievementType, std::pair<int32_t, int32_t>>;  // type, (target, value)

// Flattens the shared entities into plain values that compare with ==. The list order is kept, so
// a comparison also checks which accumulator came first.
std::vector<Accumulator> Accumulators() {
    std::vector<Accumulator> out;
    for (const auto& entity : StageRecordManager::Instance()->achievements())
        out.push_back({entity->AchievementType(), {entity->TargetID(), entity->Value()}});
    return out;
}

}  // namespace

TEST_F(StageRecordManagerTest, MoneyBookingsKeepTheirSumsAndFeedTheirAchievements) {
    std::vector<int64_t> raised;
    // The event carries the running shift gold and not the amount booked: 130, then 130 - 50 = 80,
    // then 80 - 20 = 60.
    tally().ChangeStageGold.Add([&](int64_t gold) { raised.push_back(gold); });

    tally().AddSalesGold(100);
    tally().AddTipGold(30);
    tally().AddStarGem(2);
    tally().AddStageGold(130);
    // Refill costs are passed as negative amounts. They add up to -70 in their own sum and are
    // also added to the shift gold.
    tally().AddRefillMaterialGold(-50);
    tally().AddRefillMaterialGold(-20);

    EXPECT_EQ(tally().SalesGold(), 100);
    EXPECT_EQ(tally().TipGold(), 30);
    EXPECT_EQ(tally().StarGem(), 2);
    EXPECT_EQ(tally().RefillMaterialGold(), -70);
    EXPECT_EQ(tally().StageGold(), 60);
    EXPECT_EQ(raised, (std::vector<int64_t>{130, 80, 60}));
    // Refill costs count against the gold achievements too, since they pass through the shift gold.
    EXPECT_EQ(tally().achievementDict(), (StageRecordManager::AchievementDict{{4, 30}, {5, 2}, {1, 60}}));
    // Sales alone book nothing toward achievements.
    EXPECT_EQ(tally().stageRecordDict().size(), 0u);
}

TEST_F(StageRecordManagerTest, A64BitAmountFeedsItsAchievementNarrowedToItsLow32Bits) {
    // This is 4294967303. The tally's own sums are 64 bits wide and keep it whole, while an
    // achievement value has 32 bits and keeps only the 7.
    const int64_t big = (int64_t{1} << 32) + 7;
    tally().AddTipGold(big);
    tally().AddStageGold(big);
    EXPECT_EQ(tally().TipGold(), big);
    EXPECT_EQ(tally().StageGold(), big);
    EXPECT_EQ(tally().achievementDict(), (StageRecordManager::AchievementDict{{4, 7}, {1, 7}}));
}

TEST_F(StageRecordManagerTest, CountersWrapAtThe32BitEnds) {
    // One more than the largest 32-bit value lands on the smallest, -2147483648.
    tally().AddStageRecord(StageRecordType::SuccessOrder, 2147483647);
    tally().AddStageRecord(StageRecordType::SuccessOrder, 1);
    tally().AddAchievementValue(AchievementType::SellDrink, 2147483647, 5);
    // 2147483647 + 2 is 2147483649, and taking 2^32 away leaves -2147483647. The target is drink
    // 5, so rows 2 and 3 both show it.
    tally().AddAchievementValue(AchievementType::SellDrink, 2, 5);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(tally().GetStageRecord(StageRecordType::SuccessOrder), -2147483647 - 1);
    EXPECT_EQ(tally().achievementDict(),
              (StageRecordManager::AchievementDict{{2, -2147483647}, {3, -2147483647}}));
}

TEST_F(StageRecordManagerTest, AnAchievementRowTakesItsOwnTargetOrAnyWhenItsTargetIsZero) {
    // Drink 5 matches the open row 2 and the drink 5 row 3. Drink 9 matches row 2 only, so row 2
    // ends at 4 + 6 = 10 and row 3 stays at 4.
    tally().AddAchievementValue(AchievementType::SellDrink, 4, 5);
    tally().AddAchievementValue(AchievementType::SellDrink, 6, 9);
    tally().AddAchievementValue(AchievementType::UseTrash, 1, 0);  // no row of that kind
    EXPECT_EQ(tally().achievementDict(), (StageRecordManager::AchievementDict{{2, 10}, {3, 4}}));
}

TEST_F(StageRecordManagerTest, AnAccumulatorForTargetZeroCollectsEveryLaterTargetButNotTheReverse) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> bookings;  // (target, value) of SellDrink
        std::vector<Accumulator> expected;
    };
    // In the first case target 7 falls into the existing accumulator for target 0, giving 3 + 4 =
    // 7. In the second, target 0 does not match the one for 7 and gets its own. In the third, the
    // last booking of 5 matches both, giving 3 + 5 = 8 and 4 + 5 = 9.
    const std::vector<Case> cases = {
        {"zero first", {{0, 3}, {7, 4}}, {{AchievementType::SellDrink, {0, 7}}}},
        {"seven first",
         {{7, 3}, {0, 4}},
         {{AchievementType::SellDrink, {7, 3}}, {AchievementType::SellDrink, {0, 4}}}},
        {"both match later",
         {{7, 3}, {0, 4}, {7, 5}},
         {{AchievementType::SellDrink, {7, 8}}, {AchievementType::SellDrink, {0, 9}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tally, so each starts by dropping the accumulators of the case
        // before it.
        tally().Load();
        for (const auto& [target, value] : c.bookings)
            tally().AddAchievementValue(AchievementType::SellDrink, value, target);
        EXPECT_EQ(Accumulators(), c.expected);
    }
}

TEST_F(StageRecordManagerTest, LoadStartsAnEmptyTallyAndRaisesZeroShiftGold) {
    // Every sum checked below is first moved away from zero, so a field that Load left out would
    // show.
    tally().AddSalesGold(5);
    tally().AddTipGold(6);
    tally().AddStarGem(7);
    tally().AddRefillMaterialGold(-8);
    tally().AddStageRecord(StageRecordType::FailOrder, 2);
    tally().IsCompleteBoss(true);
    // Listening starts after the bookings, so the list holds only what Load itself raises.
    std::vector<int64_t> raised;
    tally().ChangeStageGold.Add([&](int64_t gold) { raised.push_back(gold); });

    tally().Load();

    EXPECT_EQ(raised, (std::vector<int64_t>{0}));
    // A bitwise OR is zero only when every operand is zero, so this one check covers all five
    // sums, negative ones included.
    EXPECT_EQ(tally().SalesGold() | tally().TipGold() | tally().StarGem() | tally().RefillMaterialGold() |
                  tally().StageGold(),
              0);
    EXPECT_EQ(tally().GetStageRecord(StageRecordType::FailOrder), 0);
    EXPECT_TRUE(tally().achievementDict().empty());
    EXPECT_TRUE(tally().achievements().empty());
    EXPECT_FALSE(tally().IsCompleteBoss());
}

// The next shift's bookings reuse the accumulators of the one before: they start from the new amount,
// and a steady day books without allocating.
TEST_F(StageRecordManagerTest, ANewShiftsAccumulatorsStartFreshWithoutAllocating) {
    // This shift books drinks before gold and the next one gold before drinks. A reused
    // accumulator therefore has to take on a new type and target as well as a new value.
    tally().AddAchievementValue(AchievementType::SellDrink, 4, 5);
    tally().AddStageGold(30);
    tally().Load();

    // Counted after Load, so only the two bookings that follow are measured.
    const size_t before = platform::AllocationCount();
    tally().AddStageGold(2);
    tally().AddAchievementValue(AchievementType::SellDrink, 1, 7);
    EXPECT_EQ(platform::AllocationCount() - before, 0u);

    const auto& accumulators = tally().achievements();
    // A fatal check, because the lines below index both elements.
    ASSERT_EQ(accumulators.size(), 2u);
    EXPECT_EQ(accumulators[0]->AchievementType(), AchievementType::GainGold);
    EXPECT_EQ(accumulators[0]->TargetID(), 0);
    EXPECT_EQ(accumulators[0]->Value(), 2);
    EXPECT_EQ(accumulators[1]->AchievementType(), AchievementType::SellDrink);
    EXPECT_EQ(accumulators[1]->TargetID(), 7);
    EXPECT_EQ(accumulators[1]->Value(), 1);
}

// An accumulator someone still holds after the shift is left alone by the next one.
TEST_F(StageRecordManagerTest, AHeldAccumulatorKeepsItsValueAcrossLoad) {
    tally().AddStageGold(30);
    // Copying the shared pointer makes the test a second owner. A reference into the list would
    // follow whatever the list holds after Load.
    const std::shared_ptr<AchievementEntity> held = tally().achievements().front();
    tally().Load();
    tally().AddAchievementValue(AchievementType::SellDrink, 1, 7);
    EXPECT_EQ(held->AchievementType(), AchievementType::GainGold);
    EXPECT_EQ(held->Value(), 30);
    ASSERT_EQ(tally().achievements().size(), 1u);
    // Compares the pointers: the new booking must sit in another object, since reusing the held
    // one would overwrite its 30.
    EXPECT_NE(tally().achievements().front(), held);
}

// FailFood marks MaterialWaste and FailGuestSatisfaction marks Satisfaction. The second booking of
// each finds its counter already at 1 and stays silent, yet still counts. SuccessOrder marks
// nothing.
TEST_F(StageRecordManagerTest, TheFirstFailureOfAKindMarksItsDayQuestOnTheHud) {
    std::vector<StageQuestType> failed;
    ShiftHooks::hooks().GameUI.FailQuest = [&](StageQuestType type) { failed.push_back(type); };

    tally().AddStageRecord(StageRecordType::FailFood, 1);
    tally().AddStageRecord(StageRecordType::FailFood, 1);
    tally().AddStageRecord(StageRecordType::SuccessOrder, 1);
    tally().AddStageRecord(StageRecordType::FailGuestSatisfaction, 1);
    tally().AddStageRecord(StageRecordType::FailGuestSatisfaction, 1);

    EXPECT_EQ(failed,
              (std::vector<StageQuestType>{StageQuestType::MaterialWaste, StageQuestType::Satisfaction}));
    EXPECT_EQ(tally().GetStageRecord(StageRecordType::FailFood), 2);
    EXPECT_EQ(tally().GetStageRecord(StageRecordType::FailGuestSatisfaction), 2);
    EXPECT_EQ(tally().GetStageRecord(StageRecordType::FailOrder), 0);
}

TEST_F(StageRecordManagerTest, ABookingOntoACounterAtZeroMarksTheQuestAgain) {
    std::vector<StageQuestType> failed;
    ShiftHooks::hooks().GameUI.FailQuest = [&](StageQuestType type) { failed.push_back(type); };

    // The mark depends on the counter before the booking. Adding 0 marks the quest and leaves the
    // counter at 0, so the next booking marks it again; the third finds 1 and does not.
    tally().AddStageRecord(StageRecordType::FailFood, 0);
    tally().AddStageRecord(StageRecordType::FailFood, 1);
    tally().AddStageRecord(StageRecordType::FailFood, 1);

    EXPECT_EQ(failed,
              (std::vector<StageQuestType>{StageQuestType::MaterialWaste, StageQuestType::MaterialWaste}));
}

TEST_F(StageRecordManagerTest, TheShiftHooksDoNothingUntilTheShiftInstallsThem) {
    ShiftHooks& hooks = ShiftHooks::hooks();
    // Commits whatever the fixture's loading wrote, so that the pending count checked below starts
    // from zero.
    EndFrame();
    EXPECT_EQ(hooks.TutorialManager.CurrentTutorialData(), nullptr);
    hooks.GameUI.onClickPause();
    hooks.TutorialManager.LoadDatas();
    EXPECT_EQ(store().pendingChanges(), 0u);  // the neutral load writes nothing

    // Failures book as usual without a HUD, and also when a hook was emptied.
    tally().AddStageRecord(StageRecordType::FailFood, 1);
    // FailGuestSatisfaction is still at zero here, so this booking does reach the step that would
    // call the emptied hook.
    hooks.GameUI.FailQuest = nullptr;
    tally().AddStageRecord(StageRecordType::FailGuestSatisfaction, 1);
    EXPECT_EQ(tally().GetStageRecord(StageRecordType::FailFood), 1);
    EXPECT_EQ(tally().GetStageRecord(StageRecordType::FailGuestSatisfaction), 1);

    int pauses = 0;
    hooks.GameUI.onClickPause = [&] { ++pauses; };
    // The reset must drop the handler installed just above: a call through the hooks fetched
    // afterwards leaves the counter at 0.
    ShiftHooks::ResetForTest();
    ShiftHooks::hooks().GameUI.onClickPause();
    EXPECT_EQ(pauses, 0);
}

TEST_F(StageRecordManagerTest, SaveCommitsInItsFixedOrderWithinOneFrame) {
    // The entered town is the one whose records and quests receive the shift; town 2 is checked
    // further down to have got nothing.
    QBUser::EnterTown = TownManager::Instance()->Get(1);
    QBUser::EnterTown->BusinessDays(1);  // a milestone total
    Wealth::Instance()->AddGold(500);
    // Commits the writes of the setup, and the recorder is then emptied, so the commits and events
    // counted later come from Save alone.
    EndFrame();
    recorder().Clear();

    // The shift gold ends at 40 - 100 = -60, so the commit is also tried with a loss.
    tally().AddStageRecord(StageRecordType::SuccessOrder, 3);
    tally().AddSalesGold(40);
    tally().AddStageGold(40);
    tally().AddRefillMaterialGold(-100);
    tally().AddStarGem(2);
    tally().AddAchievementValue(AchievementType::SellDrink, 10, 7);

    // What the earlier and later steps have done when the wallet announces each change.
    struct Seen {
        int32_t lifetimeOrders;
        int64_t gold;
        int64_t starGem;
        int32_t drinkAchievement;
        int32_t townGold;
        size_t analytics;
    };
    std::vector<Seen> seen;
    // Both wallet events share this snapshot. As Save changes the gold first, seen[0] is the state
    // at the gold change and seen[1] the state at the star gem change.
    auto look = [&] {
        seen.push_back({RecordManager::Instance()->Get(StageRecordType::SuccessOrder),
                        Wealth::Instance()->Gold(), Wealth::Instance()->StarGem(), AchievementValue(2),
                        TownCount(1, AchievementType::GainGold), recorder().events().size()});
    };
    Wealth::Instance()->ChangeGold.Add(look);
    Wealth::Instance()->ChangeStarGem.Add(look);

    const int commitsBefore = store().commitCount();
    tally().Save();

    ASSERT_EQ(seen.size(), 2u);
    // The lifetime records are already committed when the gold changes, while the star gems and
    // the achievements are not.
    EXPECT_EQ(seen[0].lifetimeOrders, 3);
    EXPECT_EQ(seen[0].gold, 440);  // the negative shift gold lowers the wallet
    EXPECT_EQ(seen[0].starGem, 0);
    EXPECT_EQ(seen[0].drinkAchievement, 0);
    // By now the wallet is complete, but the achievements, the town records and the analytics
    // event are still to come.
    EXPECT_EQ(seen[1].starGem, 2);
    EXPECT_EQ(seen[1].drinkAchievement, 0);
    EXPECT_EQ(seen[1].townGold, 0);
    EXPECT_EQ(seen[1].analytics, 0u);

    // The loss passes through unclamped: the gold achievement and the town's gold count both fall
    // to -60.
    EXPECT_EQ(AchievementValue(1), -60);
    EXPECT_EQ(AchievementValue(2), 10);
    // Drink 7 feeds the open row 2 but not row 3, which asks for drink 5.
    EXPECT_EQ(AchievementValue(3), 0);
    // The setup's 500 less the shift's 60.
    EXPECT_EQ(RecordManager::Instance()->GetGlobal(GlobalRecordType::GainGold, 0)->Value(), 440);
    EXPECT_EQ(TownCount(1, AchievementType::GainGold), -60);
    EXPECT_EQ(TownCount(1, AchievementType::SellDrink), 10);
    EXPECT_EQ(TownCount(2, AchievementType::SellDrink), 0);
    EXPECT_EQ(TownQuestManager::Instance()->Get(1, 1)->Value(), 10);  // drinks 7 or 8
    // The days of all towns add up to 1, and that total gives the event its name.
    ASSERT_EQ(recorder().events().size(), 1u);
    EXPECT_EQ(recorder().events()[0].name, "Player_days_1");

    // Every entry lands in the frame's one commit, in the order the steps wrote them.
    EXPECT_EQ(store().commitCount(), commitsBefore);
    EndFrame();
    EXPECT_EQ(store().commitCount(), commitsBefore + 1);
    // The sequence matters as much as the content. Moving a step inside Save changes this list
    // even if every final value stays the same.
    const std::vector<std::string> expected = {
        std::string(Config::SAVE_RECORD_KEY),        std::string(Config::SAVE_GOLD_KEY),
        std::string(Config::SAVE_GLOBAL_RECORD_KEY), std::string(Config::SAVE_STARGEM_KEY),
        std::string(Config::SAVE_ACHIEVEMENTS_KEY),  std::string(Config::SAVE_TOWN_RECORD_MANAGER_KEY),
        std::string(Config::SAVE_QUEST_MANAGER_KEY)};
    EXPECT_EQ(store().lastCommitKeys(), expected);

    // The result popup still reads the committed tally.
    EXPECT_EQ(tally().StageGold(), -60);
    EXPECT_EQ(tally().StarGem(), 2);
}

TEST_F(StageRecordManagerTest, SaveWithoutAnEnteredTownCommitsEverythingButTheTownRecords) {
    // The days are set on the town without entering it, so EnterTown stays unset while the total
    // is still 2.
    TownManager::Instance()->Get(1)->BusinessDays(2);
    tally().AddStageGold(25);
    tally().AddAchievementValue(AchievementType::SellDrink, 4, 7);

    tally().Save();

    // The wallet and the achievements take the shift without a town, while town 1 gets neither the
    // gold nor the drinks.
    EXPECT_EQ(Wealth::Instance()->Gold(), 25);
    EXPECT_EQ(AchievementValue(2), 4);
    EXPECT_EQ(TownCount(1, AchievementType::GainGold), 0);
    EXPECT_EQ(TownCount(1, AchievementType::SellDrink), 0);
    // The milestone event follows the total of business days and does not need an entered town.
    EXPECT_EQ(recorder().Count("Player_days_2"), 1u);
}
