/*
 * Checks what the analytics manager sends: the name and ordered parameters of its events, the date
 * they carry, and the totals of business days that trigger a milestone. The fixture loads the
 * achievement and town tables and then lets TownManager build its towns from them, since the day
 * totals come from those towns. A sending method passes its event to the application's recording
 * service, where the test picks it up. The recorder has to be emptied between sends, which
 * TakeOnly does, so that one test can go through many cases.
 */
#include "progression/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/FixedClock.h"
#include "platform/core/Application.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "progression/TownManager.h"
#include "progression/tables/AchievementTable.h"
#include "progression/tables/TownTable.h"
#include "tables/TableFixture.h"

using namespace Tollbrook;
using platform::AnalyticsParams;

namespace {

// Two achievements (one claimed once, one repeating) and two towns whose business days the test sets.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The singletons are dropped before the tables are loaded, so no town from an earlier test
    // stays in use.
    AnalyticsManagerTest() {
        AnalyticsManager::ResetForTest();
        TownManager::ResetForTest();
        m_tables.Load<AchievementTable>(
            "ID\tName\tName_ENG\tAchievementType\tRepeatType\tTargetID\tGoal\tGoalIncrease\tRewardPoolID\n"
            "7\tFirst steps\tFirst steps\tOpenTown\tOnce\t0\t1\t0\t1\n"
            "12\tBusy hands\tBusy hands\tSellDrink\tRepeat\t0\t100\t50\t1\n");
        m_tables.Load<TownTable>(
            "ID\tName_ENG\tLockType\tLockTownID\tLockTownProgressDay\tPriceTypes\tPrices\tStartStageID\t"
            "RandomStageID\tRandomBossStageID\tBossIntervalDays\tTownQuestIDs\n"
            "1\tMaple Green\tDefault\t0\t0\tGold\t0\t1\t10\t99\t5\t\n"
            "2\tSandy Cove\tPurchase\t1\t3\tGold\t500\t1\t10\t99\t0\t\n");
        // Must follow the town table: SetBusinessDays dereferences Get(1) and Get(2) without a
        // check, so both towns have to exist by then.
        TownManager::Instance()->LoadDatas();
        // The recorder belongs to the application and not to this fixture, so the count starts
        // from zero here.
        recorder().Clear();
    }
    ~AnalyticsManagerTest() override {
        AchievementTable::Clear();
        TownTable::Clear();
        AnalyticsManager::ResetForTest();
        TownManager::ResetForTest();
    }

    static AnalyticsManager& analytics() { return *AnalyticsManager::Instance(); }
    // The cast to a reference throws std::bad_cast if the application runs with another analytics
    // service, so a wrong setup fails loudly.
    static platform::RecordingAnalyticsService& recorder() {
        return dynamic_cast<platform::RecordingAnalyticsService&>(
            platform::Application::current().analytics());
    }
    static void SetBusinessDays(int first, int second) {
        TownManager::Instance()->Get(1)->BusinessDays(first);
        TownManager::Instance()->Get(2)->BusinessDays(second);
    }
    // The one event sent since the last call.
    static platform::RecordingAnalyticsService::Event TakeOnly() {
        // Declared as a value, so the events are copied and survive the Clear that follows.
        const auto events = recorder().events();
        recorder().Clear();
        EXPECT_EQ(events.size(), 1u);
        // EXPECT_EQ lets the test go on after a failure, so an empty list needs its own answer.
        // The blank event then fails the caller's comparison, where front() on an empty vector
        // would be undefined.
        return events.empty() ? platform::RecordingAnalyticsService::Event{} : events.front();
    }

    TableFixture m_tables;
};

TEST_F(AnalyticsManagerTest, EveryEventHasItsNameAndParametersInOrder) {
    // The upgrade event reports the sum over both towns, 4 + 3 = 7.
    SetBusinessDays(4, 3);
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string name;
        AnalyticsParams params;
    };
    // The test does not set the clock, so it relies on the date the clock already shows, 14 March
    // 2026.
    const std::string day = "20260314";
    // A repeating achievement adds the step to its event name, so row 12 gives ..._0 and then
    // ..._1, while the one-off row 7 carries it just as a parameter. SendAD puts the adapter in
    // the name and the placement in Name. SendEvent adds nothing, not even the date.
    const std::vector<Case> cases = {
        {"once achievement",
         [] { analytics().SendAchievement(AchievementTable::GetData(7), 0); },
         "Achievement_Reward_Get7",
         {{"af_date_a", day}, {"Name", "First steps"}, {"Step", "0"}}},
        {"repeat achievement",
         [] { analytics().SendAchievement(AchievementTable::GetData(12), 0); },
         "Achievement_Reward_Get12_0",
         {{"af_date_a", day}, {"Name", "Busy hands"}, {"Step", "0"}}},
        {"repeat achievement, next claim",
         [] { analytics().SendAchievement(AchievementTable::GetData(12), 1); },
         "Achievement_Reward_Get12_1",
         {{"af_date_a", day}, {"Name", "Busy hands"}, {"Step", "1"}}},
        {"quest",
         [] { analytics().SendQuest("Open 5 days", "Maple Green"); },
         "Quest_Reward_Get_Open 5 days_Maple Green",
         {{"af_date_a", day}, {"Name", "Open 5 days"}, {"Town", "Maple Green"}}},
        {"gacha",
         [] { analytics().SendGacha("gacha_normal_10_box"); },
         "gacha_normal_10_box",
         {{"af_date_a", day}, {"Name", "gacha_normal_10_box"}}},
        {"tutorial",
         [] { analytics().SendTutorial("tuto_first_order"); },
         "tuto_first_order",
         {{"af_date_a", day}, {"Name", "tuto_first_order"}}},
        {"bare event",
         [] { analytics().SendEvent("KOCHAVA_CLICK_BUTTON_TITLE"); },
         "KOCHAVA_CLICK_BUTTON_TITLE",
         {}},
        {"upgrade",
         [] { analytics().SendUpgrade("upgrade_blender", 3, -2); },
         "upgrade_blender",
         {{"af_date_a", day},
          {"Name", "upgrade_blender"},
          {"Index", "3"},
          {"UpgradeCount", "-2"},
          {"BusinessDays", "7"}}},
        {"rewarded video earned",
         [] { analytics().SendAD("unity", "shop_gold", true); },
         "ADView_unity",
         {{"af_date_a", day}, {"Name", "shop_gold"}, {"IsADView", "True"}}},
        {"rewarded video not earned",
         [] { analytics().SendAD("admob", "farm", false); },
         "ADView_admob",
         {{"af_date_a", day}, {"Name", "farm"}, {"IsADView", "False"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        const auto event = TakeOnly();
        EXPECT_EQ(event.name, c.name);
        // Compares whole lists of pairs, so a changed order fails as well as a changed value.
        EXPECT_EQ(event.params, c.params);
    }
}

TEST_F(AnalyticsManagerTest, MissingAchievementRowSendsNothing) {
    // No row has id 999, so GetData yields null. The manager has to take that quietly, because a
    // record can outlive its row.
    analytics().SendAchievement(AchievementTable::GetData(999), 2);
    EXPECT_TRUE(recorder().events().empty());
}

TEST_F(AnalyticsManagerTest, DateIsTodaysLocalDateWithoutTheTime) {
    // Casts to the fixed clock because the general clock interface is not enough here: the test
    // needs Set.
    auto& clock = dynamic_cast<platform::FixedClock&>(platform::DateTime::clock());
    struct Case {
        platform::DateTime now;
        const char* text;
    };
    // The last second of one year and the first of the next: a shift to another time zone, in
    // either direction, would move at least one of them to a different day. Year 905 checks that
    // the year is padded to four digits.
    const std::vector<Case> cases = {
        {platform::DateTime(2026, 12, 31, 23, 59, 59), "20261231"},
        {platform::DateTime(2027, 1, 1, 0, 0, 0), "20270101"},
        {platform::DateTime(905, 2, 3, 12, 0, 0), "09050203"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The date is read when an event is sent, so the clock is set first.
        clock.Set(c.now);
        analytics().SendGacha("gacha_special_box");
        const auto event = TakeOnly();
        ASSERT_FALSE(event.params.empty());
        EXPECT_EQ(event.params.front(), (std::pair<std::string, std::string>{"af_date_a", c.text}));
    }
}

TEST_F(AnalyticsManagerTest, MilestoneIsSentOnlyAtTheListedTotals) {
    struct Case {
        int first;
        int second;
        const char* sent;  // null: nothing
    };
    // What counts is the sum of both towns: 6 + 4 = 10 sends, 6 + 6 = 12 does not. The total has
    // to match exactly, so 12 does not make up for a missed 10. The list thins out as totals grow,
    // with 35 absent and 40 present, and 370 lies beyond its end.
    const std::vector<Case> cases = {
        {0, 0, nullptr},    {1, 0, "Player_days_1"},   {6, 4, "Player_days_10"},
        {11, 0, nullptr},   {6, 6, nullptr},           {10, 5, "Player_days_15"},
        {30, 5, nullptr},   {0, 40, "Player_days_40"}, {200, 160, "Player_days_360"},
        {300, 70, nullptr}, {-1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + c.second);
        SetBusinessDays(c.first, c.second);
        analytics().CheckTotalBusinessDays();
        if (!c.sent) {
            EXPECT_TRUE(recorder().events().empty());
            // After a failed check this drops the stray event, so the next case is judged on its
            // own.
            recorder().Clear();
            continue;
        }
        const auto event = TakeOnly();
        EXPECT_EQ(event.name, c.sent);
        // Milestones are bare events without even the date parameter.
        EXPECT_TRUE(event.params.empty());
    }
}

TEST_F(AnalyticsManagerTest, FortySevenTotalsUpToThreeHundredSixtySendAMilestone) {
    int sent = 0;
    int last = 0;
    // Walks each total from 0 to 400, past the last milestone at 360, so an extra one shortly
    // after the end would also be caught. Together the count and the last total notice an entry
    // added to or removed from the list, which the sampled cases could miss.
    for (int total = 0; total <= 400; ++total) {
        SetBusinessDays(total, 0);
        analytics().CheckTotalBusinessDays();
        if (recorder().events().empty()) continue;
        // The number in the name is the total itself, so each milestone is checked without
        // repeating the list here.
        EXPECT_EQ(recorder().events().front().name, "Player_days_" + std::to_string(total));
        recorder().Clear();
        ++sent;
        last = total;
    }
    EXPECT_EQ(sent, 47);
    EXPECT_EQ(last, 360);
}

}  // namespace
