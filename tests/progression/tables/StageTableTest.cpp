/*
 * Checks how stage rows are loaded, kept and linked to recipes. Several tests share one block of
 * stage text and load it through TableFixture, which empties the table first; calling loadDatas
 * directly adds to what is there. A stage stores recipe ids and looks the rows up in the recipe
 * table when asked, so reloading recipes changes what an already loaded stage returns.
 */
#include "progression/tables/StageTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "progression/tables/RecipeTable.h"

using namespace Tollbrook;

namespace {

// The last row repeats id 1 with other values, so a lookup that returned the later row would show.
// The boss recipe ids cover no boss (0), a present row (20), an absent row (99) and a negative id
// (-1).
constexpr std::string_view kStages =
    "ID\tName_ENG\tNormalGuestRecipeID\tBossRecipeID\tQuestGuestCount\tTutorialID\tBossID\tGuestDelaySec\t"
    "BaseWaitOrderSec\tStageGameTimeRate\n"
    "1\tFirst day\t10\t0\t6\t100\t0\t4\t12.5\t1.25\n"
    "2\tBoss day\t10\t20\t1\t0\t501\t3\t20\t1\n"
    "3\tLost boss\t10\t99\t1\t0\t0\t3\t20\t1\n"
    "4\tNegative boss\t10\t-1\t5\t0\t0\t3\t20\t1\n"
    "1\tFirst day again\t11\t0\t9\t0\t0\t9\t9\t9\n";

constexpr std::string_view kRecipes = "ID\tGuestIDs\n10\t101\n20\t201\n";

// Turns a missing recipe into -1, an id that no row of kRecipes has, so null and a found row
// compare as plain numbers.
int IdOf(const RecipeData* recipe) {
    return recipe ? recipe->id() : -1;
}

}  // namespace

TEST(StageTable, LoadsEveryColumnOfARow) {
    TableFixture f;
    f.Load<StageTable>(kStages);
    const StageData* stage = StageTable::GetData(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->name_eng(), "First day");
    EXPECT_EQ(stage->NormalGuestRecipeID(), 10);
    EXPECT_EQ(stage->BossRecipeID(), 0);
    EXPECT_EQ(stage->QuestGuestCount(), 6);
    EXPECT_EQ(stage->TutorialID(), 100);
    EXPECT_EQ(stage->BossID(), 0);
    EXPECT_EQ(stage->GuestDelaySec(), 4);
    EXPECT_FLOAT_EQ(stage->BaseWaitOrderSec(), 12.5f);
    EXPECT_FLOAT_EQ(stage->StageGameTimeRate(), 1.25f);
    EXPECT_EQ(StageTable::GetData(2)->BossID(), 501);
}

TEST(StageTable, KeepsEveryRowInFileOrderAndFindsTheFirstOfAnId) {
    TableFixture f;
    f.Load<StageTable>(kStages);
    std::vector<int> ids;
    for (const auto& stage : StageTable::Datas()) ids.push_back(stage->id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(StageTable::GetData(1)->name_eng(), "First day");
    EXPECT_EQ(StageTable::GetData(5), nullptr);
}

TEST(StageTable, LoadingTwiceHoldsEveryRowTwice) {
    TableFixture f;
    f.Load<StageTable>(kStages);
    // Goes round Load and its Clear, so five rows are added after the first five; index 5 is then
    // the first row of the second load.
    StageTable().loadDatas();
    EXPECT_EQ(StageTable::Datas().size(), 10u);
    EXPECT_EQ(StageTable::Datas()[5]->id(), 1);
    // Id 1 now stands at indexes 0, 4, 5 and 9, so the address is compared to prove that the first
    // one is returned.
    EXPECT_EQ(StageTable::GetData(1), StageTable::Datas()[0].get());
}

TEST(StageTable, MissingResourceIsATableErrorAndLeavesTheTableAsItWas) {
    TableFixture f;
    f.Load<StageTable>(kStages);
    f.Remove("Stages");
    try {
        // Remove also lets go of cached texts, so this load has to look for the file again and
        // fails.
        StageTable().loadDatas();
        ADD_FAILURE() << "no error";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), "Stages");
    }
    EXPECT_EQ(StageTable::Datas().size(), 5u);
    EXPECT_EQ(StageTable::GetData(1)->name_eng(), "First day");
    StageTable::Clear();
}

TEST(StageTable, TableWithoutIdColumnGivesEveryRowTheMissingId) {
    TableFixture f;
    f.Load<StageTable>("QuestGuestCount\n3\n4\n");
    ASSERT_EQ(StageTable::Datas().size(), 2u);
    // Both rows get the id 9999, so the lookup finds the first, with a count of 3.
    EXPECT_EQ(StageTable::Datas()[1]->id(), 9999);
    EXPECT_EQ(StageTable::GetData(9999)->QuestGuestCount(), 3);
}

TEST(StageTable, RecipeRowsComeFromTheRecipesTableAtEachCall) {
    TableFixture f;
    f.Load<StageTable>(kStages);
    f.Load<RecipeTable>(kRecipes);
    struct Case {
        int stage;
        int normal;  // NormalGuestRecipeData's id, -1 for none
        int boss;    // BossRecipeData's id
    };
    // Stage 3 is a boss stage whose boss row does not exist.
    const std::vector<Case> cases = {{1, 10, -1}, {2, 10, 20}, {3, 10, -1}, {4, 10, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const StageData* stage = StageTable::GetData(c.stage);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(IdOf(stage->NormalGuestRecipeData()), c.normal);
        EXPECT_EQ(IdOf(stage->BossRecipeData()), c.boss);
    }

    // A new "Recipes" load replaces its rows, and the stage sees the new row.
    f.Load<RecipeTable>("ID\tGuestIDs\n10\t105\n");
    const StageData* stage = StageTable::GetData(2);
    ASSERT_NE(stage->NormalGuestRecipeData(), nullptr);
    EXPECT_EQ(stage->NormalGuestRecipeData()->GuestIDs(), (std::vector<int>{105}));
    // Recipe 20 went with the old rows, so stage 2 now has no boss recipe although its stored id
    // is still 20.
    EXPECT_EQ(stage->BossRecipeData(), nullptr);
}
