#include "shift/GuestObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShiftTestScene.h"
#include "progression/tables/RecipeTable.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftTestScene;

namespace {

TEST(GuestObject, GuestDrawAlwaysSeatsAGuestFromARowWithRates) {
    ShiftTestScene scene(true);
    scene.Load<RecipeTable>(
        "ID\tName_ENG\tGuestIDs\tGuestRates\n"
        "1\tWhole\t7/8/9\t0.5/0.5/0\n"
        "2\tShort\t7/8\t0.2/0.4\n"
        "3\tNo rates\t7/8\t0/0\n");
    struct Case {
        std::string name;
        int row;
        float draw;
        int guest;
    };
    const std::vector<Case> cases = {
        {"a draw inside the first rate", 1, 0.3f, 7},
        {"a draw inside the second rate", 1, 0.7f, 8},
        // Rates summing to 1 miss a draw of exactly 1; the last guest with a rate comes instead of
        // none, never the one without a rate.
        {"a draw of exactly 1", 1, 1.0f, 8},
        {"a draw beyond rates summing under 1", 2, 0.9f, 8},
        {"no rate above 0", 3, 0.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.random().Push(c.draw);
        EXPECT_EQ(GuestObject::GetRandomGuestID(RecipeTable::GetData(c.row)), c.guest);
    }
    EXPECT_EQ(GuestObject::GetRandomGuestID(nullptr), -1);
}

}  // namespace
