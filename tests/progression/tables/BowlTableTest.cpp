/*
 * Loads bowl rows and checks the lookup by id, the lookup by decoration kind and enchant level,
 * and the refusal of rows whose kind can't be read. Kind names are turned into enum values while
 * loading, so a bad one fails the load and not a later lookup.
 */
#include "progression/tables/BowlTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "foundation/TableError.h"

using namespace Tollbrook;

TEST(BowlTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<BowlTable>(
        "ID\tDecoType\tBackFileName\tFrontFileName\tMaxValue\tEnchant\n"
        "7\tTopping\tbowl_topping_back_2\tbowl_topping_front_2\t12\t1\n");
    const BowlData* bowl = BowlTable::GetData(7);
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->DecoType(), DecoType::Topping);
    EXPECT_EQ(bowl->BackFileName(), "bowl_topping_back_2");
    EXPECT_EQ(bowl->FrontFileName(), "bowl_topping_front_2");
    EXPECT_EQ(bowl->MaxValue(), 12);
    EXPECT_EQ(bowl->Enchant(), 1);
}

TEST(BowlTable, CapacityRowIsTheFirstOfTheKindAndLevel) {
    TableFixture content;
    // Rows 1 and 2 spell the kind differently but both load as Straw.
    content.Load<BowlTable>(
        "ID\tDecoType\tMaxValue\tEnchant\n"
        "1\tstraw\t10\t0\n"
        "2\tSTRAW\t15\t1\n"
        "3\tTopping\t8\t0\n"
        "4\tTopping\t9\t0\n"
        "5\tCandy\t30\t0\n");
    struct Case {
        DecoType type;
        int enchant;
        int id;  // -1: none
    };
    // Levels must match exactly: Straw at 2 finds nothing rather than falling back to row 2.
    // Elemental is a valid kind that simply has no row here.
    const std::vector<Case> cases = {
        {DecoType::Straw, 0, 1},   {DecoType::Straw, 1, 2},      {DecoType::Straw, 2, -1},
        {DecoType::Topping, 0, 3}, {DecoType::Elemental, 0, -1}, {DecoType::Candy, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumToString(c.type) << " at " << c.enchant);
        const BowlData* bowl = BowlTable::GetData(c.type, c.enchant);
        EXPECT_EQ(bowl ? bowl->id() : -1, c.id);
    }
}

TEST(BowlTable, UnknownOrMissingKindIsATableErrorNamingTableRowAndColumn) {
    // An unknown name, an empty cell and an absent column all have to fail the same way.
    const std::vector<std::string> texts = {
        "ID\tDecoType\n9\tSpoon\n",
        "ID\tDecoType\n9\t\n",
        "ID\tMaxValue\n9\t10\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        TableFixture content;
        try {
            content.Load<BowlTable>(text);
            // Reached only when the load does not throw; without it the test would pass silently.
            ADD_FAILURE() << "no table error";
        } catch (const TableError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.table(), "Bowls");
            EXPECT_NE(message.find("row 9"), std::string::npos) << message;
            EXPECT_NE(message.find("\"DecoType\""), std::string::npos) << message;
        }
        EXPECT_TRUE(BowlTable::Datas().empty());
    }
}
