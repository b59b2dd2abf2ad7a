/*
 * Exercises the static configuration values that are read from a tab-separated Config table. The
 * fixture writes the text into a temporary content folder, starts an application over it and
 * loads, after which the getters and index lookups are compared with the text. The loaded values
 * are shared by the whole process, so each load replaces what the previous fixture left.
 */
#include "services/ConfigTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;
using platform::TestApplication;
using platform::TestOptions;

namespace {

// List cells separate their items with '/'. The second data row is well formed but differs in
// every column, so reading it would show up in the results.
constexpr std::string_view kConfig =
    "StageQuestRewards\tSatisfactionTipRate\tVipInviteNormalPrice_10\tVipInviteNormalIncrementPrice_10\t"
    "VipInviteRarePrice_1\tVipInviteRarePrice_10\tBasicGuestIDs\n"
    "0.1/0.2/0.35\t0.3/0.2/0.1/0\t1000\t250\t30\t270\t101/102/105\n"
    "0.9\t0.9\t1\t1\t1\t1\t1\n";

struct ConfigFixture {
    explicit ConfigFixture(std::string_view config) {
        content.Write("Config.txt", config);
        app = std::make_unique<TestApplication>(TestOptions{content.path()});
        // A temporary object is enough, because the values it loads are reached through static
        // getters. The file has to be written before this call.
        ConfigTable().loadDatas();
    }
    // Declared before the application so that it is destroyed after it, keeping the folder in
    // place for the application's whole life.
    platform::TempFolder content{"kettlewood-services"};
    std::unique_ptr<TestApplication> app;
};

}  // namespace

TEST(ConfigTable, LoadsEveryColumnOfTheFirstRowOnly) {
    ConfigFixture f(kConfig);
    EXPECT_EQ(ConfigTable::StageQuestRewards(), (std::vector<float>{0.1f, 0.2f, 0.35f}));
    EXPECT_EQ(ConfigTable::SatisfactionTipRate(), (std::vector<float>{0.3f, 0.2f, 0.1f, 0}));
    EXPECT_EQ(ConfigTable::VipInviteNormalPrice_10(), 1000);
    EXPECT_EQ(ConfigTable::VipInviteNormalIncrementPrice_10(), 250);
    EXPECT_EQ(ConfigTable::VipInviteRarePrice_1(), 30);
    EXPECT_EQ(ConfigTable::VipInviteRarePrice_10(), 270);
    EXPECT_EQ(ConfigTable::BasicGuestIDs(), (std::vector<int>{101, 102, 105}));
}

TEST(ConfigTable, LookupsAnswerTheEntryOrZeroOutsideTheList) {
    ConfigFixture f(kConfig);
    struct Case {
        int index;
        float reward;  // GetStageQuestReward(index)
        float tip;     // GetSatisfactionTipRate(index)
    };
    // The two lookups count differently. Rewards start at 1, so 1 gives 0.1 and 3 gives 0.35,
    // while 0 and 4 are outside. Tip rates start at 0, so 0 gives 0.3 and 3 gives the stored 0.
    // INT_MIN checks that stepping from 1-based to 0-based does not overflow.
    const std::vector<Case> cases = {
        {INT_MIN, 0, 0}, {-1, 0, 0}, {0, 0, 0.3f}, {1, 0.1f, 0.2f}, {3, 0.35f, 0}, {4, 0, 0}, {INT_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(ConfigTable::GetStageQuestReward(c.index), c.reward);
        EXPECT_FLOAT_EQ(ConfigTable::GetSatisfactionTipRate(c.index), c.tip);
    }
}

TEST(ConfigTable, MissingColumnsLeaveListsAbsentPricesZeroAndLookupsZero) {
    ConfigFixture f(kConfig);
    // Loaded on top of the full table from f, so this also shows that a column missing from the
    // new text clears the old value: the normal price goes from 1000 to 0.
    ConfigFixture g("VipInviteRarePrice_1\n45\n");
    EXPECT_FALSE(ConfigTable::StageQuestRewards());
    EXPECT_FALSE(ConfigTable::SatisfactionTipRate());
    EXPECT_FALSE(ConfigTable::BasicGuestIDs());
    EXPECT_EQ(ConfigTable::VipInviteRarePrice_1(), 45);
    EXPECT_EQ(ConfigTable::VipInviteNormalPrice_10(), 0);
    for (int index : {-1, 0, 1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ConfigTable::GetStageQuestReward(index), 0);
        EXPECT_EQ(ConfigTable::GetSatisfactionTipRate(index), 0);
    }
}

TEST(ConfigTable, SingleNumberCellIsAOneItemList) {
    ConfigFixture f("StageQuestRewards\tBasicGuestIDs\n0.5\t7\n");
    EXPECT_FLOAT_EQ(ConfigTable::GetStageQuestReward(1), 0.5f);
    EXPECT_EQ(ConfigTable::BasicGuestIDs(), (std::vector<int>{7}));
}
