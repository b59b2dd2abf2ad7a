/*
 * Checks how the cells of a guest row turn into text, numbers and a flag. The tests load small
 * tables through a TableFixture and read the rows back by ID, with most attention to cells whose
 * type is not what the column expects.
 */
#include "progression/tables/GuestTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

TEST(GuestTable, LoadsEveryColumnOfARow) {
    TableFixture f;
    f.Load<GuestTable>(
        "ID\tName_ENG\tDesc_ENG\tModel\tSkin\tSound_oder\tSound_happy\tSound_angry\tCollectIconFileName\t"
        "isBoss\tTownID\tCollectScale\n"
        "101\tBunny\tLikes carrots\tbunny\tdefault\tbunny_order\tbunny_happy\tbunny_angry\ticon_bunny\t1\t2\t"
        "0.85\n");
    const GuestData* guest = GuestTable::GetData(101);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->name_eng(), "Bunny");
    EXPECT_EQ(guest->Model(), "bunny");
    EXPECT_EQ(guest->Skin(), "default");
    EXPECT_EQ(guest->Sound_oder(), "bunny_order");
    EXPECT_EQ(guest->Sound_happy(), "bunny_happy");
    EXPECT_EQ(guest->Sound_angry(), "bunny_angry");
    EXPECT_EQ(guest->CollectIconFileName(), "icon_bunny");
    EXPECT_TRUE(guest->isBoss());
    EXPECT_EQ(guest->TownID(), 2);
    EXPECT_FLOAT_EQ(guest->CollectScale(), 0.85f);
    EXPECT_EQ(GuestTable::GetData(102), nullptr);
}

// The flag is set by the number 1 alone. Another number, an empty cell and even the words true and
// TRUE read as false, so a table has to write 1 to mark a boss.
TEST(GuestTable, OnlyOneSetsTheBossFlag) {
    TableFixture f;
    f.Load<GuestTable>("ID\tisBoss\n1\t1\n2\t2\n3\ttrue\n4\t0\n5\t\n6\tTRUE\n");
    const std::vector<std::pair<int, bool>> cases = {{1, true},  {2, false}, {3, false},
                                                     {4, false}, {5, false}, {6, false}};
    for (const auto& [id, boss] : cases) {
        SCOPED_TRACE(id);
        ASSERT_NE(GuestTable::GetData(id), nullptr);
        EXPECT_EQ(GuestTable::GetData(id)->isBoss(), boss);
    }
}

// A cell gets its type before a text getter sees it, so a number loses its written form: 007 comes
// back as 7 and 1.50 as 1.5. A name made only of digits would lose its leading zeros in the same
// way.
TEST(GuestTable, TextCellsReadNumbersAsTheirTextAndTruthWordsAsNoText) {
    TableFixture f;
    f.Load<GuestTable>("ID\tModel\tSkin\n1\t007\ttrue\n2\t1.50\tfalse\n");
    EXPECT_EQ(GuestTable::GetData(1)->Model(), "7");
    EXPECT_EQ(GuestTable::GetData(1)->Skin(), "");
    EXPECT_EQ(GuestTable::GetData(2)->Model(), "1.5");
    EXPECT_EQ(GuestTable::GetData(2)->Skin(), "");
    // Absent columns read no text, 0 and false.
    EXPECT_EQ(GuestTable::GetData(1)->Sound_oder(), "");
    EXPECT_EQ(GuestTable::GetData(1)->TownID(), 0);
    EXPECT_FALSE(GuestTable::GetData(1)->isBoss());
}
