/*
 * Loads cup rows and checks the lookup by id, the order in which rows are kept and the error for
 * an absent resource. Lookup and listing treat repeated ids differently: the first returns one
 * row, the second keeps them all.
 */
#include "progression/tables/CupTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

TEST(CupTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<CupTable>(
        "ID\tName_ENG\tLayer\tOrderScale\n"
        "2\tTall cup\t2\t0.85\n");
    ASSERT_EQ(CupTable::Datas().size(), 1u);
    const CupData* cup = CupTable::GetData(2);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->name_eng(), "Tall cup");
    EXPECT_EQ(cup->Layer(), 2);
    EXPECT_FLOAT_EQ(cup->OrderScale(), 0.85f);
}

TEST(CupTable, CupsKeepTheirLayersAndTableOrder) {
    TableFixture content;
    content.Load<CupTable>(
        "ID\tName_ENG\tLayer\tOrderScale\n"
        "3\tJumbo cup\t3\t1\n"
        "1\tSmall cup\t1\t0.7\n"
        "2\tTall cup\t2\t0.85\n"
        "1\tSecond small cup\t4\t1\n");
    struct Case {
        int id;
        int layer;  // -1: no row
    };
    // Id 1 occurs twice, with layers 1 and 4; the lookup must give 1.
    const std::vector<Case> cases = {{1, 1}, {2, 2}, {3, 3}, {4, -1}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CupData* cup = CupTable::GetData(c.id);
        EXPECT_EQ(cup ? cup->Layer() : -1, c.layer);
    }
    // The collection book names the cups in table order, repeated ids included.
    std::vector<int> layers;
    for (const auto& cup : CupTable::Datas()) layers.push_back(cup->Layer());
    EXPECT_EQ(layers, (std::vector<int>{3, 1, 2, 4}));
}

TEST(CupTable, MissingResourceIsATableErrorNamingTheTable) {
    TableFixture content;
    // Drops rows from earlier loads, so the empty check at the end speaks for this load alone.
    CupTable::Clear();
    try {
        // No text was given to the fixture, so the table has nothing to read and must throw.
        CupTable().loadDatas();
        ADD_FAILURE() << "no error";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), "Cups");
    }
    EXPECT_TRUE(CupTable::Datas().empty());
}
