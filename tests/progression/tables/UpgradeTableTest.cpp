/*
 * Checks how upgrade rows are read and when an entry is offered. Text lists, number lists and
 * enumeration cells each treat absent or empty input in their own way, and the tests pin those
 * differences. IsOffered is given the town's ownership and days as arguments, so no town data has
 * to be loaded here.
 */
#include "progression/tables/UpgradeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kHeader =
    "ID\tName\tUpgradeViewType\tEnchantEntitys\tContentFileName\tBackFileNames\tFrontFileNames\tObjectType\t"
    "PositionX\tBowlInnerImageType\tLockTownID\tLockTownBusinessDays\tAnalyticsEventText\n";

std::string Upgrades(std::string_view rows) {
    return std::string(kHeader) + std::string(rows);
}

}  // namespace

TEST(UpgradeTable, LoadsEveryColumnOfARow) {
    TableFixture f;
    f.Load<UpgradeTable>(Upgrades(
        "1\tStrawberry\tDirect\t1101/1201/1301\tupgrade_strawberry\tback_0/back_1/\tfront_0//front_2\t"
        "Topping\t-12.5\tMulti\t2\t5\tupgrade_strawberry\n"
        "2\tTowns\tlink\t3/4\t\t\t\tnone\t0\tsingle\t0\t0\t\n"));
    const UpgradeData* row = UpgradeTable::GetData(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name(), "Strawberry");
    EXPECT_EQ(row->UpgradeViewType(), UpgradeViewType::Direct);
    EXPECT_EQ(row->EnchantEntitys(), (std::vector<int>{1101, 1201, 1301}));
    EXPECT_EQ(row->ContentFileName(), "upgrade_strawberry");
    // Slashes separate names and empty parts are kept: back_0/back_1/ ends in a slash and gives a
    // third, empty name, and front_0//front_2 has an empty one in the middle. Each name thus keeps
    // its position in the list.
    EXPECT_EQ(row->BackFileNames(), (Names{"back_0", "back_1", ""}));
    EXPECT_EQ(row->FrontFileNames(), (Names{"front_0", "", "front_2"}));
    EXPECT_EQ(row->ObjectType(), ObjectType::Topping);
    EXPECT_FLOAT_EQ(row->PositionX(), -12.5f);
    EXPECT_EQ(row->BowlInnerImageType(), BowlInnerImageType::Multi);
    EXPECT_EQ(row->LockTownID(), 2);
    EXPECT_EQ(row->LockTownBusinessDays(), 5);
    EXPECT_EQ(row->AnalyticsEventText(), "upgrade_strawberry");

    const UpgradeData* link = UpgradeTable::GetData(2);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->UpgradeViewType(), UpgradeViewType::Link);
    EXPECT_EQ(link->ObjectType(), ObjectType::None);
    EXPECT_EQ(link->BowlInnerImageType(), BowlInnerImageType::Single);
    // An empty cell is one empty name.
    EXPECT_EQ(link->BackFileNames(), (Names{""}));
    EXPECT_EQ(UpgradeTable::GetData(3), nullptr);
}

TEST(UpgradeTable, AbsentTextListColumnsGiveEmptyLists) {
    TableFixture f;
    f.Load<UpgradeTable>("ID\tUpgradeViewType\tObjectType\tBowlInnerImageType\n9\tDirect\tMaterial\tNone\n");
    const UpgradeData* row = UpgradeTable::GetData(9);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->BackFileNames().empty());
    EXPECT_TRUE(row->FrontFileNames().empty());
    // The absent number list has no value at all, unlike the text lists above, which exist and are
    // empty; code that reads it must check first.
    EXPECT_FALSE(row->EnchantEntitys());
    EXPECT_EQ(row->ContentFileName(), "");
}

TEST(UpgradeTable, AnEntryIsOfferedWhenItShowsAndItsLockTownIsOwnedWithEnoughDays) {
    TableFixture f;
    // Row 1 is locked to town 2 for five days, row 2 has no lock, row 3 has the view type None and
    // row 4 has a negative lock town.
    f.Load<UpgradeTable>(
        Upgrades("1\t\tDirect\t1\t\t\t\tMaterial\t0\tNone\t2\t5\t\n"
                 "2\t\tLink\t1\t\t\t\tMaterial\t0\tNone\t0\t0\t\n"
                 "3\t\tNone\t1\t\t\t\tMaterial\t0\tNone\t0\t0\t\n"
                 "4\t\tDirect\t1\t\t\t\tMaterial\t0\tNone\t-1\t5\t\n"));
    struct Case {
        int id;
        bool owned;
        int days;
        bool offered;
    };
    // Row 1 is offered from 5 days on when its town is owned: 4 is too few, and 9 days do not help
    // without ownership. Row 3 has no lock but is refused even with an owned town and 99 days. Row
    // 4 asks for 5 days, yet is offered at 0, because a lock town of -1 locks nothing.
    const std::vector<Case> cases = {
        {1, true, 5, true},  {1, true, 4, false},  {1, true, 9, true},   {1, false, 9, false},
        {2, false, 0, true}, {3, true, 99, false}, {3, false, 0, false}, {4, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.id << " owned " << c.owned << " days " << c.days);
        EXPECT_EQ(UpgradeTable::GetData(c.id)->IsOffered(c.owned, c.days), c.offered);
    }
}

TEST(UpgradeTable, AnEnumerationCellThatNamesNoMemberIsATableErrorNamingTheCell) {
    TableFixture f;
    struct Case {
        std::string column;
        std::string row;
    };
    // The last row leaves the view type empty, which is refused just like an unknown name; None
    // has to be written out.
    const std::vector<Case> cases = {
        {"UpgradeViewType", "6\t\tSideways\t1\t\t\t\tMaterial\t0\tNone\t0\t0\t\n"},
        {"ObjectType", "6\t\tDirect\t1\t\t\t\tSpoon\t0\tNone\t0\t0\t\n"},
        {"BowlInnerImageType", "6\t\tDirect\t1\t\t\t\tMaterial\t0\tDouble\t0\t0\t\n"},
        {"UpgradeViewType", "6\t\t\t1\t\t\t\tMaterial\t0\tNone\t0\t0\t\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        UpgradeTable::Clear();
        f.Write(UpgradeTable::tableName, Upgrades(c.row));
        ExpectCellError([] { UpgradeTable().loadDatas(); }, UpgradeTable::tableName, 6, c.column);
        EXPECT_TRUE(UpgradeTable::Datas().empty());
    }
}
