/*
 * Hands parsed rows to the content check table by table and looks at the ids it records and the
 * errors it throws. OnRows takes a table's name, its rows and one line number for each row; Finish
 * comes after the tables and complains about one that never arrived.
 */
#include "progression/tables/ContentCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "foundation/TableError.h"

using namespace Tollbrook;

namespace {

// A "Cups" row in JSON with the shared name columns, its cells in the given order.
JSONObject CupRow(int id, const std::string& layer, bool layerFirst) {
    // The layer text is pasted in as raw JSON, so "3" becomes a number. An empty text leaves the
    // column out, but only with layerFirst false; otherwise the JSON would be malformed.
    std::string json = "{";
    if (layerFirst) json += "\"Layer\":" + layer + ",";
    json += "\"ID\":" + std::to_string(id);
    for (const char* suffix :
         {"", "_ENG", "_THA", "_CHI_S", "_CHI_T", "_PTBR", "_RU", "_ESP", "_GER", "_ITA"}) {
        json += std::string(",\"Name") + suffix + "\":\"Cup\"";
        json += std::string(",\"Desc") + suffix + "\":\"\"";
    }
    json += ",\"OrderScale\":1.0";
    if (!layerFirst && !layer.empty()) json += ",\"Layer\":" + layer;
    return JSONObject(json + "}");
}

}  // namespace

TEST(ContentCheck, TablesWithoutRulesAreLeftAlone) {
    ContentCheck check;
    // Both ids would be unusable as numbers, yet they pass and none is recorded.
    const std::vector<JSONObject> rows = {JSONObject(R"({"ID":"not a number"})"),
                                          JSONObject(R"({"ID":"x"})")};
    EXPECT_NO_THROW(check.OnRows("Pondlings", rows, {2, 3}));
    EXPECT_TRUE(check.IdsOf("Pondlings").empty());
}

TEST(ContentCheck, FinishNamesTheFirstTableThatNeverArrived) {
    ContentCheck check;
    // Cups is delivered, so the error must name another table.
    check.OnRows("Cups", {CupRow(1, "0", false)}, {2});
    try {
        check.Finish();
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), "Config");
        EXPECT_EQ(e.reason(), "Table is missing or unreadable.");
    }
}

// Rows not laid out like the first one are searched, so a cell is never read from the wrong column.
TEST(ContentCheck, RowsInAnotherColumnOrderAreStillReadByName) {
    ContentCheck check;
    // The second row has Layer ahead of ID, and its id must still be recorded.
    EXPECT_NO_THROW(check.OnRows("Cups", {CupRow(1, "0", false), CupRow(2, "3", true)}, {2, 3}));
    EXPECT_EQ(check.IdsOf("Cups").size(), 2u);
    EXPECT_EQ(check.IdsOf("Cups").at(2), 3);

    struct Case {
        const char* name;
        std::vector<JSONObject> rows;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"moved and negative",
         {CupRow(1, "0", false), CupRow(2, "-1", true)},
         "-1 is below the least allowed, 0."},
        {"missing from the second row",
         {CupRow(1, "0", false), CupRow(2, "", false)},
         "The column is missing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // A fresh check for each case keeps recorded ids from reaching the next one.
            ContentCheck fresh;
            fresh.OnRows("Cups", c.rows, {2, 7});
            ADD_FAILURE() << "no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.reason(), c.reason);
            EXPECT_EQ(e.line(), 7);
            EXPECT_EQ(e.column(), "Layer");
        }
    }
}
