/*
 * Checks recipe rows, whose cells hold plain numbers, lists split by slashes, and lists of groups
 * split by bars. The tests tell apart three inputs that are easily confused: a bad item inside a
 * list, an empty cell and an absent column. They also pin down that a load replaces the rows of
 * the one before, and that a failed load leaves those rows in place.
 */
#include "progression/tables/RecipeTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

namespace {

using Ints = std::vector<int>;
using Floats = std::vector<float>;
using IntGroups = std::vector<std::vector<int>>;
using FloatGroups = std::vector<std::vector<float>>;

// The first row fills all columns, the second has bad and empty cells, and the third repeats ID 10
// to test which row a lookup returns.
constexpr std::string_view kRecipes =
    "ID\tName_ENG\tMaterialIDs\tDecorationIDs\tDrinkIDs\tDrinkRates\tDrinkDecoIDs\tDrinkDecoRates\t"
    "SideDishIDs\tSideDishDecos\tSideDishDecoRates\tCupIDs\tCupRates\tGuestIDs\tGuestRates\t"
    "MinGuestDrinkOrder\tMaxGuestDrinkOrder\tMinGuestSideDishOrder\tMaxGuestSideDishOrder\t"
    "GuestOrderFoodTypeRates\tGuestOrderCountRate\n"
    "10\tMorning\t1/2/3\t1000/2001\t11/12\t0.6/0.4\t2001/2002|3001\t0.5/0.5|0.25\t"
    "41\t5001|5002/5003\t1|0.5/0.5\t7/8\t0.7/0.3\t101/102\t0.75/0.25\t"
    "1\t2\t3\t4\t0.8/0.2\t0.5/0.3/0.2\n"
    "11\tOdd cells\t3/x/5\t\t7\t0.5\t\t\t\t\t\t\t\t\t\t0\t0\t0\t0\t\t\n"
    "10\tSecond ten\t9\t\t\t\t\t\t\t\t\t\t\t\t\t0\t0\t0\t0\t\t\n";

}  // namespace

TEST(RecipeTable, LoadsEveryColumnOfARow) {
    TableFixture f;
    f.Load<RecipeTable>(kRecipes);
    const RecipeData* recipe = RecipeTable::GetData(10);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->name_eng(), "Morning");
    EXPECT_EQ(recipe->MaterialIDs(), (Ints{1, 2, 3}));
    EXPECT_EQ(recipe->DecorationIDs(), (Ints{1000, 2001}));
    EXPECT_EQ(recipe->DrinkIDs(), (Ints{11, 12}));
    // These floats are compared exactly, so a cell must be read to the same float as the literal
    // here.
    EXPECT_EQ(recipe->DrinkRates(), (Floats{0.6f, 0.4f}));
    // The bar splits first and the slash second: 2001/2002|3001 gives a group of two and a group
    // of one. The rates below have the same shape, so an ID and its rate share the same two
    // indexes.
    EXPECT_EQ(recipe->DrinkDecoIDs(), (IntGroups{{2001, 2002}, {3001}}));
    EXPECT_EQ(recipe->DrinkDecoRates(), (FloatGroups{{0.5f, 0.5f}, {0.25f}}));
    EXPECT_EQ(recipe->SideDishIDs(), (Ints{41}));
    EXPECT_EQ(recipe->SideDishDecos(), (IntGroups{{5001}, {5002, 5003}}));
    EXPECT_EQ(recipe->SideDishDecoRates(), (FloatGroups{{1}, {0.5f, 0.5f}}));
    EXPECT_EQ(recipe->CupIDs(), (Ints{7, 8}));
    EXPECT_EQ(recipe->CupRates(), (Floats{0.7f, 0.3f}));
    EXPECT_EQ(recipe->GuestIDs(), (Ints{101, 102}));
    EXPECT_EQ(recipe->GuestRates(), (Floats{0.75f, 0.25f}));
    EXPECT_EQ(recipe->MinGuestDrinkOrder(), 1);
    EXPECT_EQ(recipe->MaxGuestDrinkOrder(), 2);
    EXPECT_EQ(recipe->MinGuestSideDishOrder(), 3);
    EXPECT_EQ(recipe->MaxGuestSideDishOrder(), 4);
    EXPECT_EQ(recipe->GuestOrderFoodTypeRates(), (Floats{0.8f, 0.2f}));
    EXPECT_EQ(recipe->GuestOrderCountRate(), (Floats{0.5f, 0.3f, 0.2f}));
}

TEST(RecipeTable, ListCellsReadZeroForBadItemsAndTheOneItemListForSingleOrEmptyCells) {
    TableFixture f;
    f.Load<RecipeTable>(kRecipes);
    const RecipeData* recipe = RecipeTable::GetData(11);
    ASSERT_NE(recipe, nullptr);
    // The bad item x becomes 0 and keeps its place, so the 5 after it stays at index 2.
    EXPECT_EQ(recipe->MaterialIDs(), (Ints{3, 0, 5}));
    // An empty cell gives a list with a single 0, not an empty list, so code that walks the list
    // meets the ID 0.
    EXPECT_EQ(recipe->DecorationIDs(), (Ints{0}));
    EXPECT_EQ(recipe->DrinkIDs(), (Ints{7}));
    EXPECT_EQ(recipe->DrinkRates(), (Floats{0.5f}));
    // In a grouped column an empty cell gives one group that holds one 0.
    EXPECT_EQ(recipe->DrinkDecoIDs(), (IntGroups{{0}}));
    EXPECT_EQ(recipe->GuestOrderCountRate(), (Floats{0}));
}

// An absent column gives no list, unlike an empty cell, so a reader has to test that the list is
// there before using it. A plain number has no such state and reads 0.
TEST(RecipeTable, AbsentListColumnsGiveNoList) {
    TableFixture f;
    f.Load<RecipeTable>("ID\tMaterialIDs\n12\t1\n");
    const RecipeData* recipe = RecipeTable::GetData(12);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->MaterialIDs(), (Ints{1}));
    EXPECT_FALSE(recipe->DecorationIDs());
    EXPECT_FALSE(recipe->DrinkRates());
    EXPECT_FALSE(recipe->DrinkDecoIDs());
    EXPECT_FALSE(recipe->SideDishDecoRates());
    EXPECT_FALSE(recipe->GuestIDs());
    EXPECT_FALSE(recipe->GuestOrderCountRate());
    EXPECT_EQ(recipe->MaxGuestDrinkOrder(), 0);
}

TEST(RecipeTable, FindsTheFirstRowOfAnIdAndALoadReplacesTheLastOne) {
    TableFixture f;
    f.Load<RecipeTable>(kRecipes);
    EXPECT_EQ(RecipeTable::Datas().size(), 3u);
    EXPECT_EQ(RecipeTable::GetData(10)->name_eng(), "Morning");

    // Loading the same file again leaves 3 rows; if loads were added together there would be 6.
    RecipeTable().loadDatas();
    EXPECT_EQ(RecipeTable::Datas().size(), 3u);

    f.Write(RecipeTable::tableName, "ID\tName_ENG\n20\tEvening\n");
    RecipeTable().loadDatas();
    ASSERT_EQ(RecipeTable::Datas().size(), 1u);
    EXPECT_EQ(RecipeTable::GetData(10), nullptr);
    EXPECT_EQ(RecipeTable::GetData(20)->name_eng(), "Evening");
}

TEST(RecipeTable, ATruthValueInAListCellIsATableErrorThatKeepsTheOldRows) {
    TableFixture f;
    f.Load<RecipeTable>(kRecipes);
    struct Case {
        std::string column;
    };
    // One column of each list type: ints, floats, groups of ints and groups of floats.
    const std::vector<Case> cases = {
        {"MaterialIDs"}, {"DrinkRates"}, {"DrinkDecoIDs"}, {"SideDishDecoRates"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // An unquoted true is read as a truth value and not as text, so it is an error where the
        // text x would have become 0.
        f.Write(RecipeTable::tableName, "ID\t" + c.column + "\n31\ttrue\n");
        ExpectCellError([] { RecipeTable().loadDatas(); }, RecipeTable::tableName, 31, c.column);
        // The load fails before the old rows are replaced, so the three recipes are still there
        // for the next case.
        EXPECT_EQ(RecipeTable::Datas().size(), 3u);
    }
}
