/*
 * Follows a single achievement record through its life: booking values, reaching the goal,
 * claiming the reward, and being written to and read from JSON. The record takes its goal and
 * repeat rule from a table row, so the fixture has to load kRows before a record is made. AddValue
 * turns Progress into Complete when the value crosses the goal, and onReward accepts a Complete
 * record, raises its level and picks the next status. A claim also reaches outside the record, to
 * the wallet and then to analytics, which the later tests observe in that order.
 */
#include "progression/Achievement.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "platform/base/Formatter.h"
#include "platform/core/SceneObject.h"
#include "progression/BadgeManager.h"
#include "platform/net/RecordingAnalyticsService.h"

using namespace Tollbrook;

namespace {

// Row 1 repeats at goal 100 growing by 50; row 2 is a one-off at goal 30 (GainGold, which also takes
// negative amounts); both grant pool 900 + id.
constexpr std::string_view kRows =
    "1\tSellDrink\tRepeat\t0\t100\t50\t901\n"
    "2\tGainGold\tOnce\t0\t30\t5\t902\n";

// Goes through the JSON constructor so that a test can start at any value, level and status
// without booking and claiming its way there. Doubled braces come out as single ones: Saved(1, 0,
// 2, "Progress") parses {"ID":1,"Value":0,"Level":2,"Status":"Progress"}.
Achievement Saved(int32_t id, int64_t value, int64_t level, std::string_view status) {
    return Achievement(JSONObject(platform::Formatter::Format(
        "{{\"ID\":{0},\"Value\":{1},\"Level\":{2},\"Status\":\"{3}\"}}", id, value, level, status)));
}

TEST(Achievement, NewRecordStartsInProgressWithoutProgress) {
    AchievementFixture f(kRows);
    const Achievement record(*AchievementTable::GetData(1));
    EXPECT_EQ(record.ID(), 1);
    // Compares pointers: the record refers to the table's own row, so the table must stay loaded
    // while the record is in use.
    EXPECT_EQ(record.Data(), AchievementTable::GetData(1));
    EXPECT_EQ(record.value(), 0);
    EXPECT_EQ(record.level(), 0);
    EXPECT_EQ(record.status(), Achievement::Status::Progress);
}

TEST(Achievement, RepeatingGoalGrowsByTheTriangleOfTheIncrease) {
    AchievementFixture f(kRows);
    struct Case {
        int32_t id;
        int32_t level;
        int32_t goal;
    };
    // The goal is Goal * (level + 1) + GoalIncrease * level * (level + 1) / 2. For row 1 at level
    // 2 that is 300 + 50 * 3 = 450, and at level 3 it is 400 + 50 * 6 = 700. Row 2 is a one-off,
    // so neither its level nor its increase of 5 moves the goal from 30.
    const std::vector<Case> cases = {{1, 0, 100}, {1, 1, 250}, {1, 2, 450}, {1, 3, 700},
                                     {2, 0, 30},  {2, 3, 30},  {2, 9, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::Formatter::Format("row {0} level {1}", c.id, c.level));
        EXPECT_EQ(Saved(c.id, 0, c.level, "Progress").GetGoal(), c.goal);
    }
}

TEST(Achievement, GoalOfAHugeLevelWrapsLikeThirtyTwoBitArithmetic) {
    AchievementFixture f(kRows);
    // Large enough that level * (level + 1) = 10000100000 no longer fits in 32 bits.
    const int64_t level = 100000;
    // The same formula worked modulo 2^32 in wide arithmetic, then read as signed.
    const uint32_t steps = static_cast<uint32_t>(static_cast<uint64_t>(level) * (level + 1)) / 2u;
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. Here
    // steps is 705082704, steps * 50 wraps to 894396832, and adding 10000100 gives the expected
    // goal 904396932.
    const uint32_t wide = 100u + 100u * static_cast<uint32_t>(level) + steps * 50u;
    EXPECT_EQ(Saved(1, 0, level, "Progress").GetGoal(), static_cast<int32_t>(wide));
}

TEST(Achievement, CrossingTheGoalCompletesAndOnlyACrossingChangesTheStatus) {
    AchievementFixture f(kRows);
    Achievement record(*AchievementTable::GetData(1));
    record.AddValue(99);
    EXPECT_EQ(record.status(), Achievement::Status::Progress);
    // 99 + 1 lands exactly on the goal of 100, which counts as crossing it.
    record.AddValue(1);
    EXPECT_EQ(record.value(), 100);
    EXPECT_EQ(record.status(), Achievement::Status::Complete);

    // This record already stands at its goal while still in Progress. A crossing needs the value
    // to be below the goal before the booking and at or above it after, so neither adding 0 nor
    // dropping to 60 changes the status.
    Achievement atGoal = Saved(1, 100, 0, "Progress");
    atGoal.AddValue(0);
    EXPECT_EQ(atGoal.status(), Achievement::Status::Progress);
    atGoal.AddValue(-40);
    EXPECT_EQ(atGoal.value(), 60);
    EXPECT_EQ(atGoal.status(), Achievement::Status::Progress);
}

TEST(Achievement, RepeatingClaimStaysCompleteWhileTheNextGoalIsAlreadyMet) {
    AchievementFixture f(kRows);
    Achievement record = Saved(1, 0, 1, "Progress");
    // At level 1 the goal is 250, so 460 crosses it in one booking.
    record.AddValue(460);
    ASSERT_EQ(record.status(), Achievement::Status::Complete);

    ASSERT_TRUE(record.onReward());
    EXPECT_EQ(record.level(), 2);
    EXPECT_EQ(record.GetGoal(), 450);
    // 460 also meets the level 2 goal of 450. No further booking would cross that goal, so the
    // claim itself has to leave the record Complete or the second reward could not be collected.
    EXPECT_EQ(record.status(), Achievement::Status::Complete);

    ASSERT_TRUE(record.onReward());
    EXPECT_EQ(record.level(), 3);
    EXPECT_EQ(record.GetGoal(), 700);
    EXPECT_EQ(record.status(), Achievement::Status::Progress);
    // Goals are running totals: two claims have taken nothing from the value, and 460 now counts
    // towards 700.
    EXPECT_EQ(record.value(), 460);

    EXPECT_FALSE(record.onReward());
    EXPECT_EQ(record.level(), 3);
}

TEST(Achievement, OnceIsFinalAfterItsClaimUntilTheValueCrossesAgain) {
    AchievementFixture f(kRows);
    Achievement record(*AchievementTable::GetData(2));
    record.AddValue(30);
    ASSERT_TRUE(record.onReward());
    EXPECT_EQ(record.status(), Achievement::Status::Reward);
    EXPECT_EQ(record.level(), 1);
    // The level did rise to 1, but a one-off keeps its goal of 30.
    EXPECT_EQ(record.GetGoal(), 30);

    // Goes from 30 to 130, at or above the goal the whole way, so there is no crossing and the
    // finished state holds.
    record.AddValue(100);
    EXPECT_EQ(record.status(), Achievement::Status::Reward);
    EXPECT_FALSE(record.onReward());

    // A day of negative gold takes it below the goal; crossing again makes it claimable again.
    record.AddValue(-120);
    EXPECT_EQ(record.status(), Achievement::Status::Reward);
    // The value was 130 - 120 = 10, and 10 + 25 = 35 crosses 30 from below.
    record.AddValue(25);
    EXPECT_EQ(record.status(), Achievement::Status::Complete);
    EXPECT_TRUE(record.onReward());
    EXPECT_EQ(record.level(), 2);
    EXPECT_EQ(record.status(), Achievement::Status::Reward);
}

TEST(Achievement, ClaimGrantsThePoolBeforeSendingItsEvent) {
    AchievementFixture f(kRows);
    f.LoadPools("901\tNormal\tGold\t0\t0\t250\n");
    auto& analytics =
        dynamic_cast<platform::RecordingAnalyticsService&>(platform::Application::current().analytics());
    std::vector<std::string> calls;
    Wealth* wallet = Wealth::Instance();
    // The handler runs at the moment the gold changes and notes how many events exist by then. A
    // count of 0 shows that the grant comes before the event.
    auto gold = wallet->ChangeGold.Add([&] {
        calls.push_back(
            platform::Formatter::Format("gold {0}, events {1}", wallet->Gold(), analytics.events().size()));
    });

    Achievement record = Saved(1, 0, 2, "Progress");
    record.AddValue(450);
    ASSERT_TRUE(record.onReward());
    EXPECT_EQ(calls, (std::vector<std::string>{"gold 250, events 0"}));
    // The handler refers to local variables, so it is removed before they go out of scope.
    wallet->ChangeGold.Remove(gold);
    // Both the event name and the Step parameter carry the level that was claimed, 2, and not the
    // level the record has after the claim.
    const auto* event = analytics.Last("Achievement_Reward_Get1_2");
    ASSERT_NE(event, nullptr);
    bool stepSent = false;
    for (const auto& [key, value] : event->params) stepSent = stepSent || (key == "Step" && value == "2");
    EXPECT_TRUE(stepSent);
}

TEST(Achievement, RefusedClaimChangesNothingAndCallsNothing) {
    AchievementFixture f(kRows);
    f.LoadPools("901\tNormal\tGold\t0\t0\t250\n");
    // A refresh would hide the lit menu badge: nothing waits to be claimed.
    platform::SceneObject* menu = platform::SceneObject::Create("menu badge");
    BadgeManager::Instance()->m_menuObject = menu;

    for (const char* status : {"Progress", "Reward", "None"}) {
        SCOPED_TRACE(status);
        // 500 is well past the level 1 goal of 250, so it is the status alone that refuses the
        // claim.
        Achievement record = Saved(1, 500, 1, status);
        EXPECT_FALSE(record.onReward());
        EXPECT_EQ(record.level(), 1);
        EXPECT_EQ(record.value(), 500);
        EXPECT_EQ(EnumToString(record.status()), status);
    }
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(Wealth::Instance()->Gold(), 0);
    auto& analytics =
        dynamic_cast<platform::RecordingAnalyticsService&>(platform::Application::current().analytics());
    EXPECT_TRUE(analytics.events().empty());
}

TEST(Achievement, SaveDataWritesTheFieldsInOrderWithTheStatusByName) {
    AchievementFixture f(kRows);
    Achievement record(*AchievementTable::GetData(2));
    record.AddValue(31);
    EXPECT_EQ(record.getSaveData().ToString(), R"({"ID":2,"Value":31,"Level":0,"Status":"Complete"})");
}

TEST(Achievement, SavedObjectReadsMissingOrUnreadableFieldsAsANewRecord) {
    AchievementFixture f(kRows);
    // Level holds text, Status holds an unknown name and Value is absent. Each falls back by
    // itself, while the readable ID still finds its row.
    const Achievement partial(JSONObject(R"({"ID":1,"Level":"two","Status":"Unheard"})"));
    EXPECT_EQ(partial.Data(), AchievementTable::GetData(1));
    EXPECT_EQ(partial.value(), 0);
    EXPECT_EQ(partial.level(), 0);
    EXPECT_EQ(partial.status(), Achievement::Status::Progress);

    // A count beyond 32 bits keeps its low 32 bits, as the original's narrowing does.
    const Achievement wide(JSONObject(R"({"ID":1,"Value":4294967297,"Status":"reward"})"));
    // 4294967297 is 2^32 + 1, which leaves 1.
    EXPECT_EQ(wide.value(), 1);
    // The stored name was written in lower case, so status names are matched without regard to
    // case.
    EXPECT_EQ(wide.status(), Achievement::Status::Reward);

    // No row has id 77, so the record exists with a null Data(). Callers have to expect that;
    // GetGoal answers 0 in this state.
    const Achievement orphan(JSONObject(R"({"ID":77,"Value":5})"));
    EXPECT_EQ(orphan.Data(), nullptr);
    EXPECT_EQ(orphan.GetGoal(), 0);
}

}  // namespace
