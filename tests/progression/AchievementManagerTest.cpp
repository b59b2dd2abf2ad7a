/*
 * Exercises the achievement manager's record list: how it is built from table rows and the stored
 * settings entry, how bookings reach it, and what is written back. A test makes an
 * AchievementFixture with kRows first, because records need their rows, and then calls
 * loadAchievements before it books or reads. Bookings enter through AddAchievementValue, either by
 * type and target or by id. Results are read from the records, from the settings text and, for
 * badges, from the active flag of a scene object handed to BadgeManager. Manager and settings live
 * outside the test body, so the fixture's reset is what separates one test from the next.
 */
#include "progression/AchievementManager.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "foundation/Config.h"
#include "platform/core/SceneObject.h"
#include "progression/BadgeManager.h"

using namespace Tollbrook;

namespace {

// Rows 1 and 2 share a type but not a target, so one booking can reach both or just row 2. Row 1
// is the one that repeats: its goal is 10 at level 0 and 10 * 2 + 5 = 25 at level 1.
constexpr std::string_view kRows =
    "1\tUseMaterial\tRepeat\t3\t10\t5\t901\n"
    "2\tUseMaterial\tOnce\t0\t20\t0\t902\n"
    "3\tSellDrink\tOnce\t-1\t5\t0\t903\n"
    "4\tUseGold\tOnce\t0\t100\t0\t904\n";

// Keeps the order of Datas(), so comparing the result checks the order of the records as well as
// which ones exist.
std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (const auto& record : AchievementManager::Instance()->Datas()) ids.push_back(record->ID());
    return ids;
}

TEST(AchievementManager, FreshInstallMakesOneRecordPerRowWithoutWritingTheEntry) {
    AchievementFixture f(kRows);
    f.manager().loadAchievements();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
    for (const auto& record : f.manager().Datas()) EXPECT_EQ(record->status(), Achievement::Status::Progress);
    // Loading alone stores nothing; the key appears once something saves or books.
    EXPECT_FALSE(f.settings().HasKey(Config::SAVE_ACHIEVEMENTS_KEY));
}

TEST(AchievementManager, SaveAndLoadRoundTripEveryRecordExactly) {
    AchievementFixture f(kRows);
    f.manager().loadAchievements();
    // Target 3 matches row 1, and row 2 takes any target, so both reach 25 and pass their goals of
    // 10 and 20.
    f.manager().AddAchievementValue(AchievementType::UseMaterial, 25, 3);
    // The claim moves row 1 to level 1, whose goal is 25. The value is not reduced by a claim, so
    // 25 still meets it and the saved status below stays Complete.
    ASSERT_TRUE(f.manager().GetAchievement(1)->onReward());
    f.manager().saveAchievements();
    const std::string saved = f.settings().GetString(Config::SAVE_ACHIEVEMENTS_KEY);
    EXPECT_EQ(saved, R"([{"ID":1,"Value":25,"Level":1,"Status":"Complete"},)"
                     R"({"ID":2,"Value":25,"Level":0,"Status":"Complete"},)"
                     R"({"ID":3,"Value":0,"Level":0,"Status":"Progress"},)"
                     R"({"ID":4,"Value":0,"Level":0,"Status":"Progress"}])");

    // Dropping the instance but not the settings forces the next load to rebuild the records from
    // the stored text. Without it the second save could simply repeat what was still in memory.
    AchievementManager::ResetForTest();
    f.manager().loadAchievements();
    f.manager().saveAchievements();
    EXPECT_EQ(f.settings().GetString(Config::SAVE_ACHIEVEMENTS_KEY), saved);
    EXPECT_EQ(f.manager().GetAchievement(1)->level(), 1);
}

TEST(AchievementManager, LoadDropsRecordsWithoutARowRepeatsAndNonRecords) {
    AchievementFixture f(kRows);
    // Mixes two usable records with an id that has no row, three elements that are not objects,
    // and a second record for id 3.
    f.settings().SetString(Config::SAVE_ACHIEVEMENTS_KEY,
                           R"([{"ID":3,"Value":4,"Level":0,"Status":"Progress"},)"
                           R"({"ID":99,"Value":7,"Level":2,"Status":"Complete"},)"
                           R"(5,"text",null,)"
                           R"({"ID":3,"Value":50,"Level":9,"Status":"Reward"},)"
                           R"({"ID":1,"Value":8}])");
    f.manager().loadAchievements();
    // Stored records first in stored order, then the rows the entry lacks in table order.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 1, 2, 4}));
    // The first of two records with the same id wins, so the value is 4 and not 50.
    EXPECT_EQ(f.manager().GetAchievement(3)->value(), 4);
    EXPECT_EQ(f.manager().GetAchievement(1)->value(), 8);
    EXPECT_EQ(f.manager().GetAchievement(1)->status(), Achievement::Status::Progress);
    EXPECT_EQ(f.manager().GetAchievement(99), nullptr);
    // The dropped records were the ones stored as Complete or Reward; the kept ones stand at 4 of
    // 5 and 8 of 10, so nothing waits.
    EXPECT_FALSE(f.manager().IsRewardAchievement());
}

TEST(AchievementManager, UnreadableEntryLeavesFreshRecordsKeepsTheTextAndLogs) {
    // Covers text that does not parse, valid JSON whose top level is an object instead of an
    // array, and a bare number.
    for (const char* text : {"{not json", R"({"ID":1,"Value":3})", "42"}) {
        SCOPED_TRACE(text);
        AchievementFixture f(kRows);
        f.settings().SetString(Config::SAVE_ACHIEVEMENTS_KEY, text);
        f.manager().loadAchievements();
        EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
        EXPECT_EQ(f.manager().GetAchievement(1)->value(), 0);
        // Loading must not overwrite text it could not read, or the player's stored progress would
        // be lost at that moment.
        EXPECT_EQ(f.settings().GetString(Config::SAVE_ACHIEVEMENTS_KEY), text);
        EXPECT_TRUE(platform::Log::Contains(Config::SAVE_ACHIEVEMENTS_KEY, platform::LogLevel::Error));
    }
}

TEST(AchievementManager, BookingByTypeReachesRowsForAnyTargetOrTheSameTarget) {
    AchievementFixture f(kRows);
    platform::SceneObject* menu = platform::SceneObject::Create("menu badge");
    // Starts hidden, so finding it active later proves that a refresh took place.
    menu->SetActive(false);
    BadgeManager::Instance()->m_menuObject = menu;
    f.manager().loadAchievements();

    struct Booking {
        int32_t value;
        int32_t target;
    };
    // Row 1 takes target 3 only; row 2 (target 0) takes every booking of its type.
    for (const Booking& b : std::vector<Booking>{{1, 3}, {10, 4}, {100, 0}})
        f.manager().AddAchievementValue(AchievementType::UseMaterial, b.value, b.target);
    // Row 3 has target -1 and still takes a booking for target 8, so -1 means any target just as 0
    // does.
    f.manager().AddAchievementValue(AchievementType::SellDrink, 2, 8);

    EXPECT_EQ(f.manager().GetAchievement(1)->value(), 1);
    // 1 + 10 + 100 = 111. Row 1 keeps just the 1, because a booking for target 0 does not match
    // its target 3.
    EXPECT_EQ(f.manager().GetAchievement(2)->value(), 111);
    EXPECT_EQ(f.manager().GetAchievement(3)->value(), 2);
    EXPECT_EQ(f.manager().GetAchievement(4)->value(), 0);
    // The bookings by type refreshed the badges: a record now waits.
    EXPECT_TRUE(menu->activeSelf());
    // Nothing here calls saveAchievements: the booking itself writes the entry.
    EXPECT_NE(f.settings().GetString(Config::SAVE_ACHIEVEMENTS_KEY).find(R"({"ID":2,"Value":111,)"),
              std::string::npos);
    EXPECT_TRUE(f.manager().IsRewardAchievement());
}

TEST(AchievementManager, BookingByIdReachesOneRecordAndWritesEvenWithoutOne) {
    AchievementFixture f(kRows);
    platform::SceneObject* menu = platform::SceneObject::Create("menu badge");
    menu->SetActive(false);
    BadgeManager::Instance()->m_menuObject = menu;
    f.manager().loadAchievements();

    // No row has id 42, so no record changes, yet the entry is written. Loading had left the key
    // absent, so its presence comes from this call.
    f.manager().AddAchievementValue(42, 5);
    EXPECT_TRUE(f.settings().HasKey(Config::SAVE_ACHIEVEMENTS_KEY));
    f.manager().AddAchievementValue(3, 5);
    EXPECT_EQ(f.manager().GetAchievement(3)->value(), 5);
    // The goal of row 3 is 5, so reaching it exactly is enough.
    EXPECT_EQ(f.manager().GetAchievement(3)->status(), Achievement::Status::Complete);
    EXPECT_EQ(f.manager().GetAchievement(2)->value(), 0);
    // A booking by id refreshes no badge, though record 3 now waits.
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_NE(f.settings().GetString(Config::SAVE_ACHIEVEMENTS_KEY).find(R"({"ID":3,"Value":5,)"),
              std::string::npos);
}

}  // namespace
