/*
 * Checks that fruit rows load from tab-separated text and are found again by ID. Rows with a
 * repeated ID are all kept and the lookup picks the first, while text columns follow the type that
 * the cell was read as.
 */
#include "progression/tables/MaterialTable.h"

#include <gtest/gtest.h>

#include "TableFixture.h"

using namespace Tollbrook;

// The cells differ from one another, so a getter that reads the wrong column fails here.
TEST(MaterialTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<MaterialTable>(
        "ID\tName_ENG\tEnchantIdQuantity\tEnchantIdRefillTime\tEnchantIdPriceSale\tEnchantIdMixTime\t"
        "LockTownID\tLockTownBusinessDays\tDropFruitFileName\tFileNameHalf\tFileNameFull\tPurchasePrice\t"
        "EnchantID\tTanghuruID\n"
        "1\tStrawberry\t1101\t1201\t1301\t1401\t2\t3\tdrop_strawberry\tbasket_strawberry_half\t"
        "basket_strawberry_full\t15\t7\t31\n");
    const MaterialData* fruit = MaterialTable::GetData(1);
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->name_eng(), "Strawberry");
    EXPECT_EQ(fruit->EnchantIdQuantity(), 1101);
    EXPECT_EQ(fruit->EnchantIdRefillTime(), 1201);
    EXPECT_EQ(fruit->EnchantIdPriceSale(), 1301);
    EXPECT_EQ(fruit->EnchantIdMixTime(), 1401);
    EXPECT_EQ(fruit->LockTownID(), 2);
    EXPECT_EQ(fruit->LockTownBusinessDays(), 3);
    EXPECT_EQ(fruit->DropFruitFileName(), "drop_strawberry");
    EXPECT_EQ(fruit->FileNameHalf(), "basket_strawberry_half");
    EXPECT_EQ(fruit->FileNameFull(), "basket_strawberry_full");
    EXPECT_EQ(fruit->PurchasePrice(), 15);
    EXPECT_EQ(fruit->EnchantID(), 7);
    EXPECT_EQ(fruit->TanghuruID(), 31);
}

TEST(MaterialTable, GetDataFindsTheFirstRowOrNothing) {
    TableFixture content;
    content.Load<MaterialTable>(
        "ID\tDropFruitFileName\tTanghuruID\n"
        "2\tdrop_banana\t0\n"
        "3\tdrop_orange\t33\n"
        "2\tdrop_second_banana\t32\n");
    // The second row with ID 2 is stored and counted, but a lookup by ID does not reach it.
    ASSERT_EQ(MaterialTable::Datas().size(), 3u);
    EXPECT_EQ(MaterialTable::GetData(2)->DropFruitFileName(), "drop_banana");
    EXPECT_EQ(MaterialTable::GetData(2)->TanghuruID(), 0);  // no skewer from this fruit
    // This file has no such column, and a missing number reads 0, the same as a written 0.
    EXPECT_EQ(MaterialTable::GetData(2)->EnchantIdMixTime(), 0);
    EXPECT_EQ(MaterialTable::GetData(3)->TanghuruID(), 33);
    EXPECT_EQ(MaterialTable::GetData(4), nullptr);
}

// 007 is read as the number 7 before it becomes text, and true is read as a truth value, which
// gives no text, just like the empty cell.
TEST(MaterialTable, NumberCellsInTextColumnsReadAsTheirText) {
    TableFixture content;
    content.Load<MaterialTable>(
        "ID\tFileNameHalf\tFileNameFull\tDropFruitFileName\n"
        "5\t007\ttrue\t\n");
    const MaterialData* fruit = MaterialTable::GetData(5);
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->FileNameHalf(), "7");
    EXPECT_EQ(fruit->FileNameFull(), "");
    EXPECT_EQ(fruit->DropFruitFileName(), "");
}
