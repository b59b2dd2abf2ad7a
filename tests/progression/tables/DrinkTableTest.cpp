/*
 * Loads drink rows and checks the two ways to find one: by id, and by the fruits already held plus
 * the one just dropped. The second is how a blender advances, each found drink supplying the held
 * fruits for the next drop. Colour cells are parsed while loading, and one bad cell keeps the
 * whole table empty.
 */
#include "progression/tables/DrinkTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "foundation/TableError.h"

using namespace Tollbrook;

namespace {

// Rows by fruits: 1, 3, 1/3, 1/2/3, 3/2/1 (out of order, never found by fruits), 1/1, and one without
// the "Materials" column value of its own (an id repeated to check first-wins).
constexpr std::string_view kDrinks =
    "ID\tName_ENG\tMaterials\tColorTop\tColorBottom\tLevel\tCookieHotID\tCookieIceID\n"
    "1\tStrawberry juice\t1\t#FF8800\t00FF0080\t2\t11\t21\n"
    "3\tOrange juice\t3\tFFFFFF\tFFFFFF\t1\t13\t23\n"
    "13\tSunrise\t1/3\tFFFFFF\tFFFFFF\t1\t0\t0\n"
    "123\tTriple\t1/2/3\tFFFFFF\tFFFFFF\t1\t0\t0\n"
    "321\tBackwards\t3/2/1\tFFFFFF\tFFFFFF\t1\t0\t0\n"
    "11\tDouble berry\t1/1\tFFFFFF\tFFFFFF\t1\t0\t0\n"
    "3\tOrange again\t3\tFFFFFF\tFFFFFF\t1\t0\t0\n";

// Gives -1 for no drink, an id no row here uses, so results can be compared and printed without
// null checks.
int IdOf(const DrinkData* drink) {
    return drink ? drink->id() : -1;
}

}  // namespace

TEST(DrinkTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<DrinkTable>(kDrinks);
    // The repeated id 3 is kept as a row of its own.
    ASSERT_EQ(DrinkTable::Datas().size(), 7u);
    const DrinkData* drink = DrinkTable::GetData(1);
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->name_eng(), "Strawberry juice");
    EXPECT_EQ(drink->Materials(), (std::vector<int>{1}));
    // Six digits mean full alpha: FF, 88, 00 gives 1, 136/255, 0. The bottom colour has eight, and
    // its last pair, 80, is an alpha of 128/255.
    EXPECT_EQ(drink->ColorTop(), (platform::Color{1, 136 / 255.0f, 0, 1}));
    EXPECT_EQ(drink->ColorBottom(), (platform::Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(drink->Level(), 2);
    EXPECT_EQ(drink->CookieHotID(), 11);
    EXPECT_EQ(drink->CookieIceID(), 21);
    EXPECT_EQ(DrinkTable::GetData(123)->Materials(), (std::vector<int>{1, 2, 3}));
}

TEST(DrinkTable, GetDataByIdFindsTheFirstRowOrNothing) {
    TableFixture content;
    content.Load<DrinkTable>(kDrinks);
    // The later row with id 3, "Orange again", must not be returned.
    EXPECT_EQ(DrinkTable::GetData(3)->name_eng(), "Orange juice");
    EXPECT_EQ(DrinkTable::GetData(4), nullptr);
}

TEST(DrinkTable, FindsTheDrinkFromItsFruitsInAnyOrder) {
    TableFixture content;
    content.Load<DrinkTable>(kDrinks);
    struct Case {
        std::optional<std::vector<int>> held;
        int dropped;
        int expected;  // -1: none
    };
    // Held and dropped fruits count as one ascending list compared with the row's list as written.
    // Held 3, 1 plus 2 becomes 1/2/3 and finds row 123, while 3/2/1 can never match. A dropped -1
    // adds nothing, so held 3, 3 looks for 3/3, which no row has.
    const std::vector<Case> cases = {
        {std::nullopt, 3, 3},        // empty blender
        {std::vector<int>{}, 3, 3},  // an empty list is no fruit either
        {std::vector<int>{1, 3}, 2, 123},
        {std::vector<int>{3, 1}, 2, 123},
        {std::vector<int>{2, 3}, 1, 123},  // never the row written 3/2/1
        {std::vector<int>{3}, 1, 13},
        {std::vector<int>{1}, 1, 11},
        {std::vector<int>{1, 2, 3}, -1, 123},  // no added fruit
        {std::vector<int>{3, 3}, -1, -1},
        {std::vector<int>{1, 3}, 5, -1},
        {std::nullopt, 2, -1},
        {std::nullopt, -1, -1},
        {std::vector<int>{}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dropped " << c.dropped << ", expected " << c.expected);
        EXPECT_EQ(IdOf(DrinkTable::GetData(c.held, c.dropped)), c.expected);
        // Asks the same through a pointer, null when nothing is held; both forms must agree.
        EXPECT_EQ(IdOf(DrinkTable::GetData(c.held ? &*c.held : nullptr, c.dropped)), c.expected);
    }
}

TEST(DrinkTable, BlenderGoesThroughTheIntermediateDrinks) {
    TableFixture content;
    content.Load<DrinkTable>(kDrinks);
    struct Step {
        int dropped;
        int expected;
    };
    // Different orders pass through different drinks, 1 or 3 first, but meet at 13 and then 123.
    // The last order runs out of rows: 1, then 1/1, then no 1/1/1.
    const std::vector<std::vector<Step>> orders = {
        {{1, 1}, {3, 13}, {2, 123}},
        {{3, 3}, {1, 13}, {2, 123}},
        {{1, 1}, {1, 11}, {1, -1}},
    };
    for (const std::vector<Step>& order : orders) {
        const DrinkData* held = nullptr;
        for (const Step& step : order) {
            SCOPED_TRACE(testing::Message() << "held " << IdOf(held) << ", dropped " << step.dropped);
            // The first step holds no drink and so passes no fruits at all.
            const DrinkData* made = DrinkTable::GetData(held ? held->Materials() : std::nullopt, step.dropped);
            EXPECT_EQ(IdOf(made), step.expected);
            // A drop that makes nothing leaves the held drink as it was.
            if (made) held = made;
        }
    }
}

TEST(DrinkTable, RowWithoutMaterialsIsNeverFoundByFruits) {
    TableFixture content;
    content.Load<DrinkTable>(
        "ID\tColorTop\tColorBottom\n"
        "7\tFFFFFF\tFFFFFF\n");
    ASSERT_NE(DrinkTable::GetData(7), nullptr);
    // An absent column gives no list, which differs from a list holding 0; the two lookups below
    // ask for fruit 0 and must miss.
    EXPECT_FALSE(DrinkTable::GetData(7)->Materials().has_value());
    EXPECT_EQ(DrinkTable::GetData(std::vector<int>{0}, -1), nullptr);
    EXPECT_EQ(DrinkTable::GetData(std::nullopt, 0), nullptr);
}

TEST(DrinkTable, ColourCellsReadWithOrWithoutTheHashMark) {
    struct Case {
        std::string cell;
        platform::Color colour;
    };
    const std::vector<Case> cases = {
        {"#FF8800", {1, 136 / 255.0f, 0, 1}},
        {"FF8800", {1, 136 / 255.0f, 0, 1}},
        {"#ff880040", {1, 136 / 255.0f, 0, 64 / 255.0f}},
        {"#001122", {0, 17 / 255.0f, 34 / 255.0f, 1}},
        {"112233", {17 / 255.0f, 34 / 255.0f, 51 / 255.0f, 1}},  // read as a number, no zero lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        TableFixture content;
        // The same text goes into both columns, so both are shown to parse alike.
        content.Load<DrinkTable>("ID\tColorTop\tColorBottom\n5\t" + c.cell + "\t" + c.cell + "\n");
        ASSERT_EQ(DrinkTable::Datas().size(), 1u);
        EXPECT_EQ(DrinkTable::Datas()[0]->ColorTop(), c.colour);
        EXPECT_EQ(DrinkTable::Datas()[0]->ColorBottom(), c.colour);
    }
}

TEST(DrinkTable, BadColourIsATableErrorNamingTableRowAndColumn) {
    struct Case {
        std::string header;
        std::string cells;
        std::string column;
    };
    // A cell of digits only is read as a number: 001122 turns into 1122, four digits, and is
    // refused, while "#001122" stays text and loads. Other cases have four or seven digits,
    // letters beyond F, a second hash mark, an empty cell, and no ColorBottom column at all.
    const std::vector<Case> cases = {
        {"ColorTop\tColorBottom", "001122\tFFFFFF", "ColorTop"},  // a number cell loses its leading zeros
        {"ColorTop\tColorBottom", "FFFFFF\t#FF88", "ColorBottom"},
        {"ColorTop\tColorBottom", "FFFFFF\tFF88001", "ColorBottom"},
        {"ColorTop\tColorBottom", "GG8800\tFFFFFF", "ColorTop"},
        {"ColorTop\tColorBottom", "##FF8800\tFFFFFF", "ColorTop"},
        {"ColorTop\tColorBottom", "\tFFFFFF", "ColorTop"},
        {"ColorTop", "FFFFFF", "ColorBottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        TableFixture content;
        try {
            // Each case brings its own header, since the last one has to omit a column.
            content.Load<DrinkTable>("ID\t" + c.header + "\n42\t" + c.cells + "\n");
            ADD_FAILURE() << "no table error";
        } catch (const TableError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.table(), "Drinks");
            EXPECT_NE(message.find("row 42"), std::string::npos) << message;
            EXPECT_NE(message.find("\"" + c.column + "\""), std::string::npos) << message;
        }
        EXPECT_TRUE(DrinkTable::Datas().empty());
    }
}

TEST(DrinkTable, BadRowKeepsTheWholeFileOut) {
    TableFixture content;
    // The first row is valid and comes before the bad one, yet it must not remain either.
    EXPECT_THROW(content.Load<DrinkTable>("ID\tColorTop\tColorBottom\n"
                                          "1\tFFFFFF\tFFFFFF\n"
                                          "2\tFFFFFF\tnot a colour\n"),
                 TableError);
    EXPECT_TRUE(DrinkTable::Datas().empty());
}
