/*
 * Checks when a side dish counts as unlocked, by loading dishes with different lock towns and then
 * changing one town's business days. LoadAll runs after the dish rows are loaded and before the
 * town manager is asked for town 1.
 */
#include <gtest/gtest.h>

#include "../TownFixture.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/SideDishTable.h"

using namespace Tollbrook;

// A side dish unlocks once its lock town is owned and has run enough business days.
TEST(SideDishData, ValidFollowsTheLockTownsOwnershipAndBusinessDays) {
    TownFixture towns;
    towns.Load<SideDishTable>(
        "ID\tName_ENG\tLockTownID\tLockTownBusinessDays\tSideDishType\tMaterialID\n"
        "1\tfree from the start\t1\t0\tIcecream\t2\n"
        "2\tafter four days\t1\t4\tIcecream\t2\n"
        "3\tin a town not owned\t2\t0\tIcecream\t2\n"
        "4\tin a town without a row\t9\t0\tIcecream\t2\n");
    TownFixture::LoadAll();
    std::shared_ptr<Town> first = TownManager::Instance()->Get(1);
    ASSERT_TRUE(first);
    // Three days is one short of the four that dish 2 asks for, while dish 1 asks for none.
    first->BusinessDays(3);
    struct Case {
        int id;
        bool valid;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{4, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SideDishTable::GetData(c.id)->Valid(), c.valid);
    }
    first->BusinessDays(4);
    // Nothing is reloaded in between, so Valid works from the town's present days: 4 meets the
    // limit of 4.
    EXPECT_TRUE(SideDishTable::GetData(2)->Valid());
}
