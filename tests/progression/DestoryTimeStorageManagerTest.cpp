/*
 * Checks cooldowns kept per integer id as wall-clock end times, together with the settings text
 * that stores them. WatchAd works out an end from the current clock and stores it at once, ValidAD
 * compares that end with the clock, and LoadDatas rebuilds the list from the stored text. The
 * tests move the fixture's clock, which starts at 10:00:00 on 10 March 2026, and read or plant the
 * stored text directly.
 */
#include "progression/DestoryTimeStorageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "platform/base/Log.h"

using namespace Tollbrook;
using platform::DateTime;

namespace {

class DestoryTimeStorageManagerTest : public ::testing::Test {
protected:
    static std::string Entry() { return ShopFixture::Entry(Config::SAVE_DESTORY_TIME_STORAGE_KEY); }
    static void SetEntry(std::string_view text) {
        ShopFixture::SetEntry(Config::SAVE_DESTORY_TIME_STORAGE_KEY, text);
    }

    ShopFixture f;
};

TEST_F(DestoryTimeStorageManagerTest, CooldownRunsOnTheWallClockUntilPastItsEnd) {
    const int id = Config::DESTORY_STORAGE_DATA_LOAD_ID;
    EXPECT_TRUE(f.Cooldowns().ValidAD(id));
    // The interval comes to 3600 seconds: started at 10:00:00, the cooldown ends at 11:00:00.
    f.Cooldowns().WatchAd(id, Config::CONST_DATA_LOAD_INTERVAL_SEC);
    EXPECT_EQ(f.Cooldowns().GetDateTime(id), DateTime(2026, 3, 10, 11, 0, 0));
    struct Case {
        DateTime now;
        bool valid;
    };
    // The end second itself still blocks: 11:00:00 is refused and 11:00:01 is accepted.
    const std::vector<Case> cases = {{DateTime(2026, 3, 10, 10, 0, 0), false},
                                     {DateTime(2026, 3, 10, 10, 59, 59), false},
                                     {DateTime(2026, 3, 10, 11, 0, 0), false},
                                     {DateTime(2026, 3, 10, 11, 0, 1), true},
                                     {DateTime(2026, 3, 11, 9, 0, 0), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        f.SetNow(c.now);
        EXPECT_EQ(f.Cooldowns().ValidAD(id), c.valid);
    }
    // Other ids run on their own.
    EXPECT_TRUE(f.Cooldowns().ValidAD(id + 1));
}

TEST_F(DestoryTimeStorageManagerTest, WatchingAgainReplacesTheEndTime) {
    f.Cooldowns().WatchAd(7, 3600);
    f.SetNow(DateTime(2026, 3, 10, 10, 30, 0));
    // The new end replaces the old one even when it is earlier: 10:30:00 plus 60 seconds gives
    // 10:31:00, not 11:00:00 or later.
    f.Cooldowns().WatchAd(7, 60);
    EXPECT_EQ(f.Cooldowns().GetDateTime(7), DateTime(2026, 3, 10, 10, 31, 0));
    EXPECT_EQ(f.Cooldowns().Dict().size(), 1u);
    f.SetNow(DateTime(2026, 3, 10, 10, 31, 1));
    EXPECT_TRUE(f.Cooldowns().ValidAD(7));
}

TEST_F(DestoryTimeStorageManagerTest, UnusedIdHasTheMinimumDate) {
    EXPECT_EQ(f.Cooldowns().GetDateTime(900000), DateTime::MinValue());
    EXPECT_TRUE(f.Cooldowns().ValidAD(900000));
}

TEST_F(DestoryTimeStorageManagerTest, SaveAndLoadRoundTripEveryEndTime) {
    f.Cooldowns().WatchAd(900000, 3600);
    f.Cooldowns().WatchAd(-3, 5);
    const std::string written = Entry();
    EXPECT_EQ(written, R"({"900000":"03/10/2026 11:00:00","-3":"03/10/2026 10:00:05"})");

    // After the reset, the end times below have to come from the stored text.
    DestoryTimeStorageManager::ResetForTest();
    f.Cooldowns().LoadDatas();
    ASSERT_EQ(f.Cooldowns().Dict().size(), 2u);
    EXPECT_EQ(f.Cooldowns().Dict()[0].first, 900000);
    EXPECT_EQ(f.Cooldowns().GetDateTime(900000), DateTime(2026, 3, 10, 11, 0, 0));
    EXPECT_EQ(f.Cooldowns().GetDateTime(-3), DateTime(2026, 3, 10, 10, 0, 5));
    EXPECT_FALSE(f.Cooldowns().ValidAD(900000));
    f.Cooldowns().SaveDatas();
    EXPECT_EQ(Entry(), written);
}

TEST_F(DestoryTimeStorageManagerTest, DamagedPairsAreSkippedOrEndedAtTheMinimumDate) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> ids;
        bool loadCooldownValid;  // id 900000 valid at 10:00
    };
    // 99999999999 is above the 32-bit limit of 2147483647, so its pair is dropped. A time that
    // cannot be read keeps its id in the list but ends at the minimum date, which is long past, so
    // the id is valid.
    const std::vector<Case> cases = {
        {"repeated key keeps the first",
         R"({"900000":"03/10/2026 11:00:00","900000":"01/01/2000 00:00:00"})",
         {900000},
         false},
        {"keys that are not 32-bit integers skipped",
         R"({"abc":"03/10/2026 11:00:00","99999999999":"03/10/2026 11:00:00","900000":"03/10/2026 11:00:00"})",
         {900000},
         false},
        {"unreadable time is over", R"({"900000":"soon"})", {900000}, true},
        {"time that is no text is over", R"({"900000":12,"5":null})", {900000, 5}, true},
    };
    // All cases share one manager, so the exact id lists also show that a load replaces what the
    // case before left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetEntry(c.text);
        f.Cooldowns().LoadDatas();
        std::vector<int> ids;
        for (const auto& [id, end] : f.Cooldowns().Dict()) ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(f.Cooldowns().ValidAD(900000), c.loadCooldownValid);
        EXPECT_EQ(Entry(), c.text);
    }
}

TEST_F(DestoryTimeStorageManagerTest, UnreadableEntryLeavesNoCooldownsKeepsItsTextAndLogs) {
    // The first text breaks off; the other two are valid JSON but no object.
    for (const char* text : {"{\"900000\":", "[\"900000\"]", "true"}) {
        SCOPED_TRACE(text);
        // This has to come before SetEntry, because WatchAd stores its own text and would
        // overwrite the damaged one. It also gives the load a cooldown to clear.
        f.Cooldowns().WatchAd(900000, 3600);
        SetEntry(text);
        // A line logged in an earlier round would otherwise satisfy the check below.
        platform::Log::ClearLines();
        f.Cooldowns().LoadDatas();
        EXPECT_TRUE(
            platform::Log::Contains(Config::SAVE_DESTORY_TIME_STORAGE_KEY, platform::LogLevel::Error));
        EXPECT_TRUE(f.Cooldowns().Dict().empty());
        EXPECT_TRUE(f.Cooldowns().ValidAD(900000));
        EXPECT_EQ(Entry(), text);
    }
}

}  // namespace
