/*
 * Checks how town rows are read and joined with their quests, and which cells make a load fail.
 * The good-row test loads the quests before the town that names them, then reads both tables. The
 * bad-cell test feeds rows under a shared header to ExpectCellError, which wants the table, row id
 * and column in the error.
 */
#include "progression/tables/TownTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "progression/tables/TownBuffTable.h"
#include "progression/tables/TownQuestTable.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kQuests =
    "ID\tAchievementType\tTargetIDs\tGoal\tRewardGold\tIndex\n"
    "100\tsellDrink\t7/8\t10\t12\t3\n"
    "101\tGuest\t\t5\t1\t0\n";

constexpr std::string_view kHeader =
    "ID\tName_"
    "ENG\tEnchantIdGarland\tEnchantIdChair\tEnchantIdTable\tEnchantIdSign\tLockType\tPriceTypes\tPrices\t"
    "TownQuestIDs\tRandomStageGuestWaitOrderDecrementSec\n";

}  // namespace

TEST(TownTable, ReadsARowWithItsPriceUpgradesAndQuestRows) {
    TableFixture f;
    f.Load<TownQuestTable>(kQuests);
    f.Load<TownTable>(std::string(kHeader) +
                      "2\tSandy\t81\t82\t83\t84\tpurchase\tGold/diamond\t500/20\t101/9/100\t0.5\n" +
                      "2\tSandy again\t0\t0\t0\t0\tNone\tGold\t1\t\t0\n");
    const TownData* town = TownTable::GetData(2);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->name_eng(), "Sandy");
    EXPECT_EQ(TownTable::Datas().size(), 2u);
    EXPECT_EQ(town->LockType(), PaymentType::Purchase);
    EXPECT_EQ(town->PriceTypes(), (std::vector<WealthType>{WealthType::Gold, WealthType::Diamond}));
    EXPECT_EQ(town->Prices(), (std::vector<int>{500, 20}));
    // The ids come from four separate columns, joined in the order garland, chair, table, sign.
    EXPECT_EQ(town->EnchantIDs(), (std::vector<int>{81, 82, 83, 84}));
    EXPECT_FLOAT_EQ(town->RandomStageGuestWaitOrderDecrementSec(), 0.5f);
    std::vector<int> quests;
    // The cell lists 101/9/100. Quest 9 has no row and is left out, while the rest keep the cell's
    // order rather than that of the quest table.
    for (const auto& quest : town->TownQuestDatas()) quests.push_back(quest->id());
    EXPECT_EQ(quests, (std::vector<int>{101, 100}));
    // kHeader has no column for decorations, and the list is then empty.
    EXPECT_TRUE(town->DecorationIDs().empty());

    const TownQuestData* quest = TownQuestTable::GetData(100);
    EXPECT_EQ(quest->AchievementType(), AchievementType::SellDrink);
    EXPECT_TRUE(quest->HasTarget(8));
    EXPECT_FALSE(quest->HasTarget(0));
    EXPECT_TRUE(TownQuestTable::GetData(101)->HasTarget(0));  // an empty cell is the list {0}
}

TEST(TownTable, BadCellsAreTableErrorsNamingTheCell) {
    struct Case {
        const char* row;
        const char* column;
    };
    // The last row is well formed cell by cell but has two price types and one price, so the
    // lengths differ and the error names Prices.
    const std::vector<Case> cases = {
        {"5\tX\t0\t0\t0\t0\t\tGold\t1\t\t0\n", "LockType"},
        {"5\tX\t0\t0\t0\t0\tSold\tGold\t1\t\t0\n", "LockType"},
        {"5\tX\t0\t0\t0\t0\tPurchase\tGold/Ruby\t1/2\t\t0\n", "PriceTypes"},
        {"5\tX\t0\t0\t0\t0\tPurchase\tGold/Diamond\t100\t\t0\n", "Prices"},
    };
    TableFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ExpectCellError([&] { f.Load<TownTable>(std::string(kHeader) + c.row); }, "Towns", 5, c.column);
    }
    // An index of 10000 is refused, whereas kQuests above loads with 3 and 0.
    ExpectCellError([&] { f.Load<TownQuestTable>("ID\tAchievementType\tIndex\n7\tGuest\t10000\n"); },
                    "TownQuests", 7, "Index");
    ExpectCellError([&] { f.Load<TownBuffTable>("ID\tSkillType\n3\tFaster\n"); }, "TownBuffs", 3,
                    "SkillType");
}
