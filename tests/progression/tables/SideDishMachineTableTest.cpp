/*
 * Checks how side dish machine rows are read from tab-separated text and looked up by id. Each
 * test builds its own TableFixture, whose Load writes the text, empties the table and reads it, so
 * the static lookups see that text alone. The tests go from a full row, through duplicate ids and
 * mixed letter case, to enum names that must be refused.
 */
#include "progression/tables/SideDishMachineTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "foundation/TableError.h"

using namespace Tollbrook;

TEST(SideDishMachineTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<SideDishMachineTable>(
        "ID\tName_ENG\tEnchantIdQuantity\tEnchantIdRefillTime\tElemental\tSideDishType\n"
        "2\tCookie oven\t4201\t4202\tHot\tCookie\n");
    const SideDishMachineData* machine = SideDishMachineTable::GetData(2);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->name_eng(), "Cookie oven");
    EXPECT_EQ(machine->EnchantIdQuantity(), 4201);
    EXPECT_EQ(machine->EnchantIdRefillTime(), 4202);
    EXPECT_EQ(machine->Elemental(), Elemental::Hot);
    EXPECT_EQ(machine->SideDishType(), SideDishType::Cookie);
}

TEST(SideDishMachineTable, MachinesById) {
    TableFixture content;
    // The header leaves out the name and enchant columns, which this table accepts. Id 3 comes
    // twice with different elements, ice and then Hot, so the result shows which row a lookup
    // returns.
    content.Load<SideDishMachineTable>(
        "ID\tElemental\tSideDishType\n"
        "1\tNone\tIcecream\n"
        "3\tice\tcookie\n"
        "4\tNONE\tTanghuru\n"
        "3\tHot\tCookie\n");
    struct Case {
        int id;
        Elemental elemental;
        SideDishType type;
    };
    const std::vector<Case> cases = {
        {1, Elemental::None, SideDishType::Icecream},
        {3, Elemental::Ice, SideDishType::Cookie},  // the first of the two rows with id 3
        {4, Elemental::None, SideDishType::Tanghuru},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SideDishMachineData* machine = SideDishMachineTable::GetData(c.id);
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->Elemental(), c.elemental);
        EXPECT_EQ(machine->SideDishType(), c.type);
    }
    // Id 2 is in no row, so the lookup gives null. The size is 4, not 3, because the second row
    // with id 3 is kept in the list though GetData does not reach it.
    EXPECT_EQ(SideDishMachineTable::GetData(2), nullptr);
    EXPECT_EQ(SideDishMachineTable::Datas().size(), 4u);
}

TEST(SideDishMachineTable, UnknownEnumNameIsATableErrorNamingTableRowAndColumn) {
    struct Case {
        std::string cells;
        std::string column;
    };
    const std::vector<Case> cases = {{"Warm\tCookie", "Elemental"}, {"Hot\tOven", "SideDishType"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        TableFixture content;
        try {
            content.Load<SideDishMachineTable>("ID\tElemental\tSideDishType\n6\t" + c.cells + "\n");
            ADD_FAILURE() << "no table error";
        } catch (const TableError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.table(), "SideDishMachines");
            EXPECT_NE(message.find("row 6"), std::string::npos) << message;
            EXPECT_NE(message.find("\"" + c.column + "\""), std::string::npos) << message;
        }
        // Load emptied the table before reading, so a row found here would have come from the
        // failed load.
        EXPECT_TRUE(SideDishMachineTable::Datas().empty());
    }
}
