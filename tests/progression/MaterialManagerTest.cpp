/*
 * Drives the material stock through its singleton: loading, adding, using, saving and reading
 * damaged text. The fixture subscribes to the change event before a test body runs and notes, with
 * each id and count, what the stored entry holds at that moment. That pairing is how the tests
 * tell whether a write came before or after the event. Each test calls LoadDatas before it touches
 * the stock.
 */
#include "progression/MaterialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StockFixture.h"
#include "platform/base/Formatter.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kKey = Config::SAVE_MATERIAL_MANAGER_KEY;

struct MaterialManagerTest : ::testing::Test {
    MaterialManagerTest() {
        // Members are constructed before this body, so the stock fixture is already in place when
        // the manager is reached.
        M().OnChangeMaterial.Add([this](int32_t id, int32_t count) {
            events.push_back(
                platform::Formatter::Format("{0}={1}, entry {2}", id, count, StockFixture::Entry(kKey)));
        });
    }
    static MaterialManager& M() { return *MaterialManager::Instance(); }

    StockFixture f;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(MaterialManagerTest, AFreshInstallHoldsEveryMaterialAtZeroAndWritesIt) {
    M().LoadDatas();
    EXPECT_EQ(StockFixture::Entry(kKey), R"([{"ID":1,"Value":0},{"ID":2,"Value":0}])");
    EXPECT_EQ(M().GetValue(1), 0);
    EXPECT_EQ(M().GetValue(77), 0);
}

TEST_F(MaterialManagerTest, AddRaisesBeforeWritingAndUseWritesBeforeRaising) {
    M().LoadDatas();
    M().Add(2, 7);
    ASSERT_TRUE(M().Use(2, 3));
    // Add's event still sees 0 stored for id 2, while Use's event already sees 7 - 3 = 4.
    EXPECT_EQ(events, (std::vector<std::string>{R"(2=7, entry [{"ID":1,"Value":0},{"ID":2,"Value":0}])",
                                                R"(2=4, entry [{"ID":1,"Value":0},{"ID":2,"Value":4}])"}));
    EXPECT_EQ(M().GetValue(2), 4);

    // An id from outside the table starts at its first amount.
    M().Add(9, 2);
    EXPECT_EQ(M().GetValue(9), 2);
    EXPECT_EQ(StockFixture::Entry(kKey), R"([{"ID":1,"Value":0},{"ID":2,"Value":4},{"ID":9,"Value":2}])");
}

TEST_F(MaterialManagerTest, RefusedUsesChangeNothingAndRaiseNothing) {
    M().LoadDatas();
    M().Add(1, 5);
    events.clear();
    const std::string before = StockFixture::Entry(kKey);
    struct Case {
        const char* name;
        int32_t id;
        int32_t v;
    };
    // Id 42 is refused even for an amount of 0, so being held matters, not just the amount. A
    // negative amount must be refused because subtracting it would raise the count.
    for (const Case& c :
         std::vector<Case>{{"more than held", 1, 6}, {"not held", 42, 0}, {"negative", 1, -3}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(M().Use(c.id, c.v));
        EXPECT_EQ(M().GetValue(1), 5);
        EXPECT_EQ(StockFixture::Entry(kKey), before);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(M().Use(1, 5));
    EXPECT_EQ(M().GetValue(1), 0);
}

TEST_F(MaterialManagerTest, SaveAndLoadRoundTripTheCounts) {
    M().LoadDatas();
    M().Add(2, 11);
    M().Add(1, 4);
    const std::string saved = StockFixture::Entry(kKey);
    MaterialManager::ResetForTest();
    M().LoadDatas();
    EXPECT_EQ(M().GetValue(1), 4);
    EXPECT_EQ(M().GetValue(2), 11);
    M().SaveDatas();
    EXPECT_EQ(StockFixture::Entry(kKey), saved);
}

TEST_F(MaterialManagerTest, DamagedCountsAreSkippedAndAnUnreadableEntryIsKept) {
    // The first of two rows with the same id wins, so 2 keeps 8. Id 55 is dropped on load, and
    // table id 1, absent from the text, is appended at 0.
    StockFixture::SetEntry(kKey,
                           R"([{"ID":2,"Value":8},{"ID":2,"Value":1},{"ID":55,"Value":3},"x",{"Value":3}])");
    M().LoadDatas();
    EXPECT_EQ(M().GetValue(2), 8);
    EXPECT_EQ(M().GetValue(55), 0);
    EXPECT_EQ(StockFixture::Entry(kKey), R"([{"ID":2,"Value":8},{"ID":1,"Value":0}])");

    // Text that does not parse leaves the entry alone and the counts at zero; the next Add
    // overwrites it.
    StockFixture::SetEntry(kKey, "[{]");
    M().LoadDatas();
    EXPECT_EQ(StockFixture::Entry(kKey), "[{]");
    EXPECT_EQ(M().GetValue(2), 0);
    M().Add(1, 1);
    EXPECT_EQ(StockFixture::Entry(kKey), R"([{"ID":1,"Value":1},{"ID":2,"Value":0}])");
}
