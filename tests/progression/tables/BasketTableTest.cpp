/*
 * Loads basket rows and checks both lookups: by row id, and by fruit together with enchant level.
 * The second needs an exact match on both values and takes the first such row in table order.
 */
#include "progression/tables/BasketTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

TEST(BasketTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<BasketTable>(
        "ID\tMaterialID\tBackFileName\tFrontFileName\tMaxValue\tShadowRate\tEnchant\n"
        "101\t1\tbasket_back_1\tbasket_front_1\t10\t0.25\t0\n");
    const BasketData* basket = BasketTable::GetData(101);
    ASSERT_NE(basket, nullptr);
    EXPECT_EQ(basket->MaterialID(), 1);
    EXPECT_EQ(basket->BackFileName(), "basket_back_1");
    EXPECT_EQ(basket->FrontFileName(), "basket_front_1");
    EXPECT_EQ(basket->MaxValue(), 10);
    EXPECT_FLOAT_EQ(basket->ShadowRate(), 0.25f);
    EXPECT_EQ(basket->Enchant(), 0);
}

TEST(BasketTable, CapacityRowIsTheFirstOfTheFruitAndLevel) {
    TableFixture content;
    // The file name and ShadowRate columns are left out; the load accepts a table without them.
    content.Load<BasketTable>(
        "ID\tMaterialID\tMaxValue\tEnchant\n"
        "1\t1\t10\t0\n"
        "2\t1\t15\t1\n"
        "3\t2\t20\t1\n"
        "4\t2\t99\t1\n"
        "5\t2\t25\t2\n");
    struct Case {
        int materialID;
        int enchant;
        int id;  // -1: none
    };
    const std::vector<Case> cases = {
        {1, 0, 1}, {1, 1, 2},  {1, 2, -1}, {2, 0, -1},  // a fruit with rows from level 1 only
        {2, 1, 3},                                      // the first of two rows for the same pair
        {2, 2, 5}, {3, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.materialID << " at " << c.enchant);
        const BasketData* basket = BasketTable::GetData(c.materialID, c.enchant);
        // A null result is turned into -1, so found and missing rows share one comparison.
        EXPECT_EQ(basket ? basket->id() : -1, c.id);
    }
    // Row 4 is hidden behind row 3 in the lookup by pair, yet its id still reaches it.
    EXPECT_EQ(BasketTable::GetData(4)->MaxValue(), 99);
    EXPECT_EQ(BasketTable::GetData(6), nullptr);
}
