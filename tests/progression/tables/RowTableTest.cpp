/*
 * Checks the behaviour that several tables share, by running the same steps on four of them
 * through a common set of functions. Rows are built in memory and inserted directly, so no files
 * are needed. The tables keep their rows in static storage that outlives a test, which is why the
 * tests clear a table before filling it and mostly again at the end.
 */
#include "progression/tables/RowTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "platform/base/ProcessState.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/StageTable.h"

namespace Tollbrook {
namespace {

// Builds objects that hold nothing but an ID, which is enough because the checks look at counts
// and IDs. A repeated ID gives a repeated row.
std::vector<JSONObject> Rows(const std::vector<int>& ids) {
    std::vector<JSONObject> rows;
    for (int id : ids) rows.emplace_back("{\"ID\":" + std::to_string(id) + "}");
    return rows;
}

// One table seen through the template's shared surface.
struct TableCase {
    const char* name;
    std::function<void(const std::vector<JSONObject>&)> insert;
    std::function<size_t()> size;
    std::function<bool(int)> has;
    std::function<void()> clear;
};

// Wraps the calls of one table type in functions of a common type, so that different tables fit in
// one list. Inserting needs a table object, and a temporary will do because the rows are static.
template <class Table>
TableCase Case(const char* name) {
    return {name, [](const std::vector<JSONObject>& rows) { Table().InsertData(rows); },
            [] { return Table::Datas().size(); }, [](int id) { return Table::GetData(id) != nullptr; },
            [] { Table::Clear(); }};
}

// The order matters: the test of second loads pairs its expected results with this list by index.
const std::vector<TableCase>& Cases() {
    static const std::vector<TableCase> cases = {Case<MaterialTable>("Materials"), Case<CupTable>("Cups"),
                                                 Case<StageTable>("Stages"), Case<RecipeTable>("Recipes")};
    return cases;
}

TEST(RowTable, RowsInsertedOnceAreForgottenByTheProcessReset) {
    for (const TableCase& table : Cases()) {
        SCOPED_TRACE(table.name);
        table.clear();
        table.insert(Rows({4, 5}));
        ASSERT_EQ(table.size(), 2u);
        // The reset covers the whole process, so a table is filled again within its own pass, just
        // before the reset.
        platform::ProcessState::ResetAll();
        EXPECT_EQ(table.size(), 0u);
        EXPECT_FALSE(table.has(4));
    }
}

TEST(RowTable, ASecondLoadAppendsOrReplacesAsTheTableSays) {
    struct Expected {
        const char* name;
        size_t rowsAfterSecond;
        bool firstStillFound;
    };
    // Three tables append, so 2 + 1 rows give 3 and ID 1 is still found. Recipes replace, so only
    // the row with ID 3 is left.
    const std::vector<Expected> expected = {
        {"Materials", 3, true}, {"Cups", 3, true}, {"Stages", 3, true}, {"Recipes", 1, false}};
    for (size_t i = 0; i < Cases().size(); ++i) {
        const TableCase& table = Cases()[i];
        SCOPED_TRACE(table.name);
        // Stops the test if the two lists fall out of step. Wrapping one name in a string compares
        // the text and not the pointers.
        ASSERT_EQ(std::string(table.name), expected[i].name);
        table.clear();
        table.insert(Rows({1, 2}));
        table.insert(Rows({3}));
        EXPECT_EQ(table.size(), expected[i].rowsAfterSecond);
        EXPECT_EQ(table.has(1), expected[i].firstStillFound);
        EXPECT_TRUE(table.has(3));
        table.clear();
    }
}

TEST(RowTable, LookupsFindTheFirstRowOfARepeatedId) {
    MaterialTable::Clear();
    MaterialTable().InsertData(Rows({7, 8, 7}));
    ASSERT_EQ(MaterialTable::Datas().size(), 3u);
    // Both rows have ID 7, so only comparing addresses can show that the first one was returned.
    EXPECT_EQ(MaterialTable::GetData(7), MaterialTable::Datas()[0].get());
    EXPECT_EQ(MaterialTable::GetShared(7), MaterialTable::Datas()[0]);
    EXPECT_EQ(MaterialTable::GetData(9), nullptr);
    EXPECT_EQ(MaterialTable::GetShared(9), nullptr);
    MaterialTable::Clear();
}

// A file without rows leaves the recipes of the load before, where other replacing tables would empty.
TEST(RowTable, AnEmptyRecipeLoadKeepsTheRowsBefore) {
    RecipeTable::Clear();
    RecipeTable().InsertData(Rows({1, 2}));
    RecipeTable().InsertData({});
    EXPECT_EQ(RecipeTable::Datas().size(), 2u);
    RecipeTable::Clear();
}

}  // namespace
}  // namespace Tollbrook
