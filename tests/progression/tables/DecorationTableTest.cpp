/*
 * Loads decoration rows and checks that every column reaches its accessor, that the three enum
 * columns ignore case, and that a bad enum name fails the load with an error naming table, row and
 * column. Cells are matched to columns by header name, so a test may leave columns out or reorder
 * them.
 */
#include "progression/tables/DecorationTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "foundation/TableError.h"

using namespace Tollbrook;

namespace {

// The full row below lists its cells in exactly this order, so a column added or moved here needs
// the same change there.
constexpr std::string_view kHeader =
    "ID\tName_ENG\tEnchantIdQuantity\tEnchantIdRefillTime\tEnchantIdPriceSale\tDecoType\tFileName\t"
    "ObjectIndex\tPositionType\tBowlInnerImageType\tBowlBackFileName\tBowlFrontFileName\tPurchasePrice\t"
    "Level\tOrderTime\n";

}  // namespace

TEST(DecorationTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<DecorationTable>(
        std::string(kHeader) +
        "21\tWhipped cream\t2211\t2212\t2213\tTopping\ttopping_cream\t0\tTop\tSingle\t"
        "bowl_back\tbowl_front\t4\t2\t1.5\n");
    const DecorationData* deco = DecorationTable::GetData(21);
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->name_eng(), "Whipped cream");
    // The three enchant ids differ by one each, so swapped columns would show.
    EXPECT_EQ(deco->EnchantIdQuantity(), 2211);
    EXPECT_EQ(deco->EnchantIdRefillTime(), 2212);
    EXPECT_EQ(deco->EnchantIdPriceSale(), 2213);
    EXPECT_EQ(deco->DecoType(), DecoType::Topping);
    EXPECT_EQ(deco->FileName(), "topping_cream");
    EXPECT_EQ(deco->ObjectIndex(), 0);
    EXPECT_EQ(deco->PositionType(), PositionType::Top);
    EXPECT_EQ(deco->BowlInnerImageType(), BowlInnerImageType::Single);
    EXPECT_EQ(deco->BowlBackFileName(), "bowl_back");
    EXPECT_EQ(deco->BowlFrontFileName(), "bowl_front");
    EXPECT_EQ(deco->PurchasePrice(), 4);
    EXPECT_EQ(deco->Level(), 2);
    EXPECT_FLOAT_EQ(deco->OrderTime(), 1.5f);
}

TEST(DecorationTable, EnumCellsReadWithoutRegardToCase) {
    TableFixture content;
    // ObjectIndex comes last here but earlier in kHeader; the values still land in the right
    // fields.
    content.Load<DecorationTable>(
        "ID\tDecoType\tPositionType\tBowlInnerImageType\tObjectIndex\n"
        "1\telemental\tcenter\tNONE\t0\n"
        "2\tElemental\tBottom\tnone\t1\n"
        "11\tSTRAW\tCenter\tmulti\t0\n"
        "1000\tCandy\tTop\tSingle\t0\n");
    struct Case {
        int id;
        DecoType type;
        PositionType position;
        BowlInnerImageType inner;
        int objectIndex;
    };
    const std::vector<Case> cases = {
        {1, DecoType::Elemental, PositionType::Center, BowlInnerImageType::None, 0},
        {2, DecoType::Elemental, PositionType::Bottom, BowlInnerImageType::None, 1},
        {11, DecoType::Straw, PositionType::Center, BowlInnerImageType::Multi, 0},
        {1000, DecoType::Candy, PositionType::Top, BowlInnerImageType::Single, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DecorationData* deco = DecorationTable::GetData(c.id);
        // Stops the test at a missing row, since the lines below use the pointer.
        ASSERT_NE(deco, nullptr);
        EXPECT_EQ(deco->DecoType(), c.type);
        EXPECT_EQ(deco->PositionType(), c.position);
        EXPECT_EQ(deco->BowlInnerImageType(), c.inner);
        EXPECT_EQ(deco->ObjectIndex(), c.objectIndex);
    }
    // Lookup goes by id and not by position: there is a third row, but its id is 11.
    EXPECT_EQ(DecorationTable::GetData(3), nullptr);
}

TEST(DecorationTable, UnknownEnumNameIsATableErrorNamingTableRowAndColumn) {
    struct Case {
        std::string cells;  // DecoType, PositionType, BowlInnerImageType
        std::string column;
    };
    // Each case spoils one column and keeps the other two valid, so only one column can be blamed.
    // The last one shows that an empty cell is no default but an error.
    const std::vector<Case> cases = {
        {"Spoon\tCenter\tSingle", "DecoType"},
        {"Straw\tLeft\tSingle", "PositionType"},
        {"Straw\tCenter\tDouble", "BowlInnerImageType"},
        {"Straw\t\tSingle", "PositionType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        TableFixture content;
        try {
            content.Load<DecorationTable>("ID\tDecoType\tPositionType\tBowlInnerImageType\n31\t" + c.cells +
                                          "\n");
            ADD_FAILURE() << "no table error";
        } catch (const TableError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.table(), "Decorations");
            // The number is the row's ID cell; by position it would be the first data row.
            EXPECT_NE(message.find("row 31"), std::string::npos) << message;
            // The quotes belong to the search, so the name must appear as a whole quoted column
            // name.
            EXPECT_NE(message.find("\"" + c.column + "\""), std::string::npos) << message;
        }
        // The failed load must not leave the row in the table.
        EXPECT_TRUE(DecorationTable::Datas().empty());
    }
}
