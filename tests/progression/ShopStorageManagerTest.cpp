/*
 * Exercises the purchase counters of the shop: whether a row may be bought, what a purchase writes
 * to the saved entry, and what a load makes of that entry. A purchase updates the counter in
 * memory and writes the entry at once, while a load replaces the counters in memory and writes
 * nothing. The day limit depends on the date, so tests move the fixture's clock between calls.
 * Resetting the manager and then loading stands in for a restart.
 */
#include "progression/ShopStorageManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "platform/base/Log.h"

using namespace Tollbrook;
using platform::DateTime;

namespace {

class ShopStorageManagerTest : public ::testing::Test {
protected:
    // Not a plain read: it goes through Get, which sets a day counter back to 0 once the date has
    // changed. It gives -1 if the row has no counter, which differs from a counter at 0.
    static int32_t Count(int id) {
        const std::shared_ptr<ShopStorageData> storage = ShopFixture::Shop().Get(ShopFixture::Row(id));
        return storage ? storage->count() : -1;
    }
    static std::string Entry() { return ShopFixture::Entry(Config::SAVE_SHOP_STORAGE_KEY); }

    ShopFixture f;
};

TEST_F(ShopStorageManagerTest, AccountLimitHoldsForTheLifeOfTheSave) {
    const ShopData* row = f.Row(ShopFixture::kAccountOnce);
    EXPECT_TRUE(f.Shop().Valid(row));
    f.Shop().Purchase(row);
    EXPECT_EQ(Count(ShopFixture::kAccountOnce), 1);
    EXPECT_FALSE(f.Shop().Valid(row));

    // Neither a reload nor a new day gives the purchase back.
    ShopStorageManager::ResetForTest();
    // Only the manager was reset. The saved entry and the table row are still there, so the count
    // of 1 comes back from the text.
    f.Shop().LoadDatas();
    EXPECT_FALSE(f.Shop().Valid(row));
    f.SetNow(DateTime(2026, 3, 11, 9, 0, 0));
    EXPECT_FALSE(f.Shop().Valid(row));
    EXPECT_EQ(Count(ShopFixture::kAccountOnce), 1);
}

TEST_F(ShopStorageManagerTest, DayLimitStartsAgainOnTheNextCalendarDay) {
    const ShopData* row = f.Row(ShopFixture::kDayTwice);
    f.Shop().Purchase(row);
    // The last second of the same date, so this second purchase still counts against the limit of
    // 2.
    f.SetNow(DateTime(2026, 3, 10, 23, 59, 59));
    EXPECT_TRUE(f.Shop().Valid(row));
    f.Shop().Purchase(row);
    EXPECT_FALSE(f.Shop().Valid(row));
    const std::string twice = Entry();
    // One record per row: Count adds up the purchases, while Time is that of the latest one, with
    // the month written before the day.
    EXPECT_EQ(twice, R"([{"ID":14,"Time":"03/10/2026 23:59:59","Count":2}])");

    // One second later is another date, though not a day later.
    f.SetNow(DateTime(2026, 3, 11, 0, 0, 0));
    EXPECT_TRUE(f.Shop().Valid(row));
    // The reset lives in memory only until the next purchase is written.
    EXPECT_EQ(Count(ShopFixture::kDayTwice), 0);
    EXPECT_EQ(Entry(), twice);

    f.SetNow(DateTime(2026, 3, 11, 8, 30, 0));
    f.Shop().Purchase(row);
    EXPECT_EQ(Count(ShopFixture::kDayTwice), 1);
    EXPECT_EQ(f.Shop().Get(row)->time(), DateTime(2026, 3, 11, 8, 30, 0));
    // The count is 1 and not 3, because the new date cleared the old 2 before this purchase was
    // added.
    EXPECT_EQ(Entry(), R"([{"ID":14,"Time":"03/11/2026 08:30:00","Count":1}])");
    EXPECT_TRUE(f.Shop().Valid(row));
}

TEST_F(ShopStorageManagerTest, ReloadForgetsAnUnwrittenDayReset) {
    const ShopData* row = f.Row(ShopFixture::kDayTwice);
    f.Shop().Purchase(row);
    f.Shop().Purchase(row);
    f.SetNow(DateTime(2026, 3, 12, 12, 0, 0));
    // This read is what triggers the reset in memory. The saved text still says 2.
    EXPECT_EQ(Count(ShopFixture::kDayTwice), 0);
    f.Shop().LoadDatas();
    ASSERT_EQ(f.Shop().Dict().size(), 1u);
    // Reads the counter straight from Dict. Going through Count would call Get, which would reset
    // it to 0 again and hide the loaded 2.
    EXPECT_EQ(f.Shop().Dict().front().second->count(), 2);
}

TEST_F(ShopStorageManagerTest, UnlimitedRowIsAlwaysValidAndStillCounted) {
    const ShopData* row = f.Row(ShopFixture::kUnlimited);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f.Shop().Valid(row));
        f.Shop().Purchase(row);
    }
    // No limit does not mean no counter: all four purchases are recorded.
    EXPECT_EQ(Count(ShopFixture::kUnlimited), 4);
}

TEST_F(ShopStorageManagerTest, LimitOfZeroAllowsOnlyTheFirstPurchase) {
    const ShopData* row = f.Row(ShopFixture::kZeroLimit);
    // Without a counter the row is valid whatever its limit. The first purchase creates one, and a
    // count of 1 against a limit of 0 is then refused, so the second purchase leaves the count at
    // 1.
    EXPECT_TRUE(f.Shop().Valid(row));
    f.Shop().Purchase(row);
    EXPECT_FALSE(f.Shop().Valid(row));
    f.Shop().Purchase(row);
    EXPECT_EQ(Count(ShopFixture::kZeroLimit), 1);
}

TEST_F(ShopStorageManagerTest, RefusedPurchaseChangesNothingButRewritesTheEntry) {
    const ShopData* row = f.Row(ShopFixture::kAccountOnce);
    f.Shop().Purchase(row);
    const std::string written = Entry();
    // Puts a marker in the entry, so that the rewrite by the refused purchase can be seen at all.
    f.SetEntry(Config::SAVE_SHOP_STORAGE_KEY, "stale");
    f.SetNow(DateTime(2026, 3, 10, 11, 0, 0));
    f.Shop().Purchase(row);
    EXPECT_EQ(Entry(), written);
    // The clock stands at 11:00, but the counter keeps the time of the purchase that was accepted.
    EXPECT_EQ(f.Shop().Get(row)->time(), DateTime(2026, 3, 10, 10, 0, 0));
}

TEST_F(ShopStorageManagerTest, NoRowIsNeverValidAndHasNoCounter) {
    EXPECT_FALSE(f.Shop().Valid(nullptr));
    EXPECT_EQ(f.Shop().Get(nullptr), nullptr);
    // A real row that was never bought gives null as well, and asking for it does not create a
    // counter.
    EXPECT_EQ(f.Shop().Get(f.Row(ShopFixture::kUnlimited)), nullptr);
    f.Shop().Purchase(nullptr);
    EXPECT_TRUE(f.Shop().Dict().empty());
    // A purchase without a row adds nothing but still saves, which turns the missing entry into an
    // empty list.
    EXPECT_EQ(Entry(), "[]");
}

TEST_F(ShopStorageManagerTest, SaveAndLoadRoundTripEveryCounterInOrder) {
    f.Shop().Purchase(f.Row(ShopFixture::kUnlimited));
    f.SetNow(DateTime(2026, 3, 10, 17, 5, 9));
    f.Shop().Purchase(f.Row(ShopFixture::kAccountOnce));
    f.Shop().Purchase(f.Row(ShopFixture::kUnlimited));
    const std::string written = Entry();
    // Row 30 was bought first and keeps its place, although its time moved on from 10:00 to
    // 17:05:09 with the second purchase.
    EXPECT_EQ(written, R"([{"ID":30,"Time":"03/10/2026 17:05:09","Count":2},)"
                       R"({"ID":1,"Time":"03/10/2026 17:05:09","Count":1}])");

    ShopStorageManager::ResetForTest();
    f.Shop().LoadDatas();
    const auto& dict = f.Shop().Dict();
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict[0].first, 30);
    EXPECT_EQ(dict[0].second->count(), 2);
    EXPECT_EQ(dict[1].first, 1);
    EXPECT_EQ(dict[1].second->time(), DateTime(2026, 3, 10, 17, 5, 9));
    f.Shop().SaveDatas();
    EXPECT_EQ(Entry(), written);
}

TEST_F(ShopStorageManagerTest, DamagedRecordsAreSkippedOrReadAsDefaults) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> ids;  // counters kept, in order
        int32_t firstCount;    // count of the first kept counter
        bool dayRowValid;      // row 14 (limit 2 a day) valid afterwards
    };
    // A quoted id does not count as an id, so the record for "14" is skipped and row 14 is left
    // without a counter, hence valid. A bad time keeps the counter but places it on another day,
    // so its 2 is cleared. A missing count, or one like 1e300 that does not fit, reads as 0.
    const std::vector<Case> cases = {
        {"repeated id keeps the first",
         R"([{"ID":14,"Time":"03/10/2026 09:00:00","Count":2},{"ID":14,"Time":"03/10/2026 09:00:00","Count":0}])",
         {14},
         2,
         false},
        {"unknown row and missing id skipped",
         R"([{"ID":77,"Time":"03/10/2026 09:00:00","Count":1},{"Time":"x","Count":1},)"
         R"({"ID":"14","Count":1},5,{"ID":30,"Time":"03/10/2026 09:00:00","Count":3}])",
         {30},
         3,
         true},
        {"unreadable time is from another day", R"([{"ID":14,"Time":"yesterday","Count":2}])", {14}, 0, true},
        {"missing time is from another day", R"([{"ID":14,"Count":2}])", {14}, 0, true},
        {"missing count reads 0", R"([{"ID":14,"Time":"03/10/2026 09:00:00"}])", {14}, 0, true},
        {"count out of range reads 0",
         R"([{"ID":14,"Time":"03/10/2026 09:00:00","Count":1e300}])",
         {14},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopStorageManager::ResetForTest();
        f.SetEntry(Config::SAVE_SHOP_STORAGE_KEY, c.text);
        f.Shop().LoadDatas();
        std::vector<int> ids;
        for (const auto& [id, storage] : f.Shop().Dict()) ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
        // Guards front(), which must not be called on an empty list, for a case that keeps no
        // counter.
        if (!f.Shop().Dict().empty()) {
            // Read through Count, so the expected number is the one after the day reset, not the
            // one in the text.
            EXPECT_EQ(Count(f.Shop().Dict().front().first), c.firstCount);
        }
        EXPECT_EQ(f.Shop().Valid(f.Row(ShopFixture::kDayTwice)), c.dayRowValid);
        // Loading never writes.
        EXPECT_EQ(Entry(), c.text);
    }
}

TEST_F(ShopStorageManagerTest, UnreadableEntryLeavesNoCountersKeepsItsTextAndLogs) {
    // Three ways to be unreadable: cut text, an object in place of the list, and a bare number.
    for (const char* text : {"[{\"ID\":1,", "{\"ID\":1}", "42"}) {
        SCOPED_TRACE(text);
        // Puts a counter in memory, so the empty list after the load shows that the load dropped
        // it. The damaged text must be stored after this, because the purchase writes the entry
        // itself.
        f.Shop().Purchase(f.Row(ShopFixture::kAccountOnce));
        f.SetEntry(Config::SAVE_SHOP_STORAGE_KEY, text);
        platform::Log::ClearLines();
        f.Shop().LoadDatas();
        EXPECT_TRUE(platform::Log::Contains(Config::SAVE_SHOP_STORAGE_KEY, platform::LogLevel::Error));
        EXPECT_TRUE(f.Shop().Dict().empty());
        EXPECT_TRUE(f.Shop().Valid(f.Row(ShopFixture::kAccountOnce)));
        EXPECT_EQ(Entry(), text);
    }
    // The next purchase replaces the damaged text.
    f.Shop().Purchase(f.Row(ShopFixture::kJewelPack));
    // Only the jewel pack is listed. The starter pack purchases from the loop were dropped by the
    // loads and do not return.
    EXPECT_EQ(Entry(), R"([{"ID":3,"Time":"03/10/2026 10:00:00","Count":1}])");
}

}  // namespace
