/*
 * Checks the table of VIP levels, in which the row ID is the level and a level is held once. Rows
 * are kept as pairs of level and row in the order they were added, and a lookup gives null for a
 * level that is not held. Loading adds to the rows already there, so a test that needs a fresh
 * start between loads has to clear the table itself.
 */
#include "progression/tables/EnchantStandardTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

namespace {

// Level 3 comes twice and level 4 is left out, so one text serves the tests for repeats and for
// gaps.
constexpr std::string_view kStandards =
    "ID\tVipIncrease\tVipTotalIncrease\tVipExp\tVipEnchantWealthType\tVipEnchantPrice\n"
    "1\t0\t0\t0\tGold\t0\n"
    "2\t0.1\t0.1\t10\tgold\t500\n"
    "3\t0.15\t0.25\t30\tDiamond\t20\n"
    "3\t9\t9\t9\tStarGem\t9\n"
    "5\t0.2\t0.45\t80\tSTARGEM\t3\n";

}  // namespace

TEST(EnchantStandardTable, LoadsEveryColumnOfARowByVipLevel) {
    TableFixture f;
    f.Load<EnchantStandardTable>(kStandards);
    struct Case {
        int level;
        float increase, total;
        int exp;
        WealthType type;
        int price;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 0, WealthType::Gold, 0},
        {2, 0.1f, 0.1f, 10, WealthType::Gold, 500},
        {3, 0.15f, 0.25f, 30, WealthType::Diamond, 20},
        {5, 0.2f, 0.45f, 80, WealthType::StarGem, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const EnchantStandardData* row = EnchantStandardTable::GetData(c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id(), c.level);
        EXPECT_FLOAT_EQ(row->VipIncrease(), c.increase);
        EXPECT_FLOAT_EQ(row->VipTotalIncrease(), c.total);
        EXPECT_EQ(row->VipExp(), c.exp);
        EXPECT_EQ(row->VipEnchantWealthType(), c.type);
        EXPECT_EQ(row->VipEnchantPrice(), c.price);
    }
    // 4 is the gap between 3 and 5, and the others lie outside the levels. A lookup does not fall
    // back to the nearest level.
    for (int missing : {0, 4, 6, -1}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(EnchantStandardTable::GetData(missing), nullptr);
    }
}

TEST(EnchantStandardTable, TheFirstRowOfALevelWinsAndLevelsKeepFileOrder) {
    TableFixture f;
    f.Load<EnchantStandardTable>(kStandards);
    std::vector<int> levels;
    for (const auto& [level, row] : EnchantStandardTable::Datas()) {
        EXPECT_EQ(level, row->id());
        levels.push_back(level);
    }
    // Five rows give four levels, because the second row for level 3 is skipped.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(EnchantStandardTable::GetData(3)->VipEnchantWealthType(), WealthType::Diamond);
}

TEST(EnchantStandardTable, LoadingAgainAddsOnlyLevelsNotYetHeld) {
    TableFixture f;
    f.Load<EnchantStandardTable>(kStandards);
    f.Write(EnchantStandardTable::tableName,
            "ID\tVipExp\tVipEnchantWealthType\n2\t999\tGold\n4\t40\tDiamond\n");
    // There is no Clear before this load. Level 2 is already held and keeps its 10 instead of
    // taking 999, while level 4 is new and goes to the end, after 5, so the order is that of
    // arrival and not of level.
    EnchantStandardTable().loadDatas();
    ASSERT_EQ(EnchantStandardTable::Datas().size(), 5u);
    EXPECT_EQ(EnchantStandardTable::GetData(2)->VipExp(), 10);
    EXPECT_EQ(EnchantStandardTable::GetData(4)->VipExp(), 40);
    EXPECT_EQ(EnchantStandardTable::Datas().back().first, 4);
}

TEST(EnchantStandardTable, ACurrencyThatNamesNoMemberIsATableErrorNamingTheCell) {
    TableFixture f;
    for (const std::string cell : {"Ruby", ""}) {
        SCOPED_TRACE(cell);
        EnchantStandardTable::Clear();
        // The good row 1 stands before the bad row 7, so an empty table afterwards shows that a
        // failed load keeps none of its rows.
        f.Write(EnchantStandardTable::tableName, "ID\tVipEnchantWealthType\n1\tGold\n7\t" + cell + "\n");
        ExpectCellError([] { EnchantStandardTable().loadDatas(); }, EnchantStandardTable::tableName, 7,
                        "VipEnchantWealthType");
        EXPECT_TRUE(EnchantStandardTable::Datas().empty());
        EXPECT_EQ(EnchantStandardTable::GetData(1), nullptr);
    }
}
