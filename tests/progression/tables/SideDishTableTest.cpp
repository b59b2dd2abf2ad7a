/*
 * Checks how side dish rows are read and how a dish decides which decorations it takes. Each test
 * loads a small text through TableFixture, then reads rows by id through static calls on the
 * table. The decoration list has three states that the tests keep apart: filled, present but
 * empty, and absent as a column; they lead to different answers from ValidDeco.
 */
#include "progression/tables/SideDishTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "foundation/TableError.h"

using namespace Tollbrook;

TEST(SideDishTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<SideDishTable>(
        "ID\tName_ENG\tEnchantIdQuantity\tEnchantIdRefillTime\tEnchantIdPriceSale\tLockTownID\t"
        "LockTownBusinessDays\tFileName\tSideDishType\tMaterialID\tOrderScale\tPurchasePrice\t"
        "ExtraOrderTime\tLevel\tValidDecoIDs\n"
        "1\tBanana ice cream\t3101\t3102\t3103\t1\t4\ticecream_banana\tIcecream\t2\t0.8\t6\t5\t3\t"
        "21/22/23\n");
    const SideDishData* dish = SideDishTable::GetData(1);
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->name_eng(), "Banana ice cream");
    EXPECT_EQ(dish->EnchantIdQuantity(), 3101);
    EXPECT_EQ(dish->EnchantIdRefillTime(), 3102);
    EXPECT_EQ(dish->EnchantIdPriceSale(), 3103);
    EXPECT_EQ(dish->LockTownID(), 1);
    EXPECT_EQ(dish->LockTownBusinessDays(), 4);
    EXPECT_EQ(dish->FileName(), "icecream_banana");
    EXPECT_EQ(dish->SideDishType(), SideDishType::Icecream);
    EXPECT_EQ(dish->MaterialID(), 2);
    EXPECT_FLOAT_EQ(dish->OrderScale(), 0.8f);
    EXPECT_EQ(dish->PurchasePrice(), 6);
    EXPECT_EQ(dish->ExtraOrderTime(), 5);
    EXPECT_EQ(dish->Level(), 3);
    // The cell 21/22/23 splits at the slashes into three numbers, kept in the order written.
    EXPECT_EQ(dish->ValidDecoIDs(), (std::vector<int>{21, 22, 23}));
}

TEST(SideDishTable, SideDishesByIdWithTheirDecorations) {
    TableFixture content;
    content.Load<SideDishTable>(
        "ID\tSideDishType\tValidDecoIDs\n"
        "11\tcookie\t21/22/24\n"
        "31\tTANGHURU\t7\n"
        "2\tIcecream\t\n");
    const SideDishData* cookie = SideDishTable::GetData(11);
    const SideDishData* skewer = SideDishTable::GetData(31);
    const SideDishData* icecream = SideDishTable::GetData(2);
    // The cases below call through these pointers, so a missing row must end the test here.
    ASSERT_TRUE(cookie && skewer && icecream);
    EXPECT_EQ(cookie->SideDishType(), SideDishType::Cookie);
    EXPECT_EQ(skewer->SideDishType(), SideDishType::Tanghuru);
    EXPECT_EQ(SideDishTable::GetData(12), nullptr);
    struct Case {
        const SideDishData* dish;
        int deco;
        bool valid;
    };
    // Dish 11 has 21, 22 and 24 but not the 23 between them, so a check by range from first to
    // last would wrongly accept 23. Decoration 21 is valid for the cookie and not for the skewer,
    // so each dish is judged by its own list.
    const std::vector<Case> cases = {
        {cookie, 21, true},    {cookie, 24, true},  {cookie, 23, false}, {cookie, 0, false},
        {skewer, 7, true},     {skewer, 21, false}, {icecream, 0, true},  // an empty cell is the list {0}
        {icecream, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dish->id() << " with " << c.deco);
        EXPECT_EQ(c.dish->ValidDeco(c.deco), c.valid);
    }
}

TEST(SideDishTable, RowWithoutValidDecoIDsTakesNoDecoration) {
    TableFixture content;
    content.Load<SideDishTable>("ID\tSideDishType\n5\tCookie\n");
    const SideDishData* dish = SideDishTable::GetData(5);
    ASSERT_NE(dish, nullptr);
    // Without the column the list has no value, and even 0 is refused. An empty cell gives the
    // list {0} instead, where 0 is accepted, so the two states must not be merged.
    EXPECT_FALSE(dish->ValidDecoIDs().has_value());
    EXPECT_FALSE(dish->ValidDeco(0));
}

TEST(SideDishTable, UnknownSideDishTypeIsATableErrorNamingTableRowAndColumn) {
    TableFixture content;
    try {
        content.Load<SideDishTable>("ID\tSideDishType\n8\tPie\n");
        ADD_FAILURE() << "no table error";
    } catch (const TableError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.table(), "SideDishs");
        EXPECT_NE(message.find("row 8"), std::string::npos) << message;
        EXPECT_NE(message.find("\"SideDishType\""), std::string::npos) << message;
    }
}
