// The servability check of drawn orders: each fault it exists to catch, on a small kitchen of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OrderTestContent.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownTable.h"
#include "shift/OrderServability.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {
namespace {

using Items = std::vector<std::shared_ptr<Recipe>>;

// Fruits 1 to 4; fruit 3 alone makes no drink, so drink 4 (3 and 4) has no first step; drink 3 (1 and 2)
// bakes cookie 12; fruit 2 makes skewer 13.
constexpr std::string_view kMaterials =
    "ID\tName_ENG\tTanghuruID\n1\tStrawberry\t0\n2\tBanana\t13\n3\tMilk\t0\n4\tKiwi\t0\n";
// Drink 3 is within reach because its first fruit alone is drink 1 and adding fruit 2 completes
// it. Drink 4 stays out of reach even where row 1 sets out both of its fruits, so its case fails
// on the blending steps and not on a missing basket.
constexpr std::string_view kDrinks =
    "ID\tName_ENG\tMaterials\tLevel\tColorTop\tColorBottom\tCookieHotID\tCookieIceID\n"
    "1\tStrawberry juice\t1\t1\tff0000\t800000\t0\t0\n"
    "2\tBanana juice\t2\t1\tffff00\t808000\t0\t0\n"
    "3\tMixed juice\t1/2\t1\tff8000\t804000\t12\t0\n"
    "4\tKiwi milk\t3/4\t1\t00ff00\t00a000\t0\t0\n";
// No drink names cookie 14 in CookieHotID or CookieIceID, so even the oven town has no way to it,
// while 12 comes from drink 3. Topping 31 is the one decoration these rows allow, which makes
// straw 21 on cone 11 a fault.
constexpr std::string_view kSideDishs =
    "ID\tName_ENG\tSideDishType\tOrderScale\tLevel\tFileName\tValidDecoIDs\n"
    "11\tVanilla cone\tIcecream\t0.5\t1\tcone\t31\n"
    "12\tMixed cookie\tCookie\t0.5\t1\tcookie\t31\n"
    "13\tBanana skewer\tTanghuru\t0.5\t1\tskewer\t31\n"
    "14\tPlain cookie\tCookie\t0.5\t1\tplain\t31\n";
// SideDishType links a machine to the dishes it makes, and towns 1 to 3 carry machines 1 to 3:
// cones in town 1, cookies in town 2, skewers in town 3. Dish 12 ordered in town 1 is therefore
// the wrong machine's dish.
constexpr std::string_view kMachines =
    "ID\tName_ENG\tElemental\tSideDishType\n1\tIce cream\tNone\tIcecream\n2\tOven\tHot\tCookie\n"
    "3\tGrill\tNone\tTanghuru\n";
// Row 1 sets out every fruit, the ice, straw 21 and topping 31; row 2 (the boss's) strawberries only;
// row 3 more fruits than baskets.
constexpr std::string_view kRecipes =
    "ID\tMaterialIDs\tDecorationIDs\tDrinkIDs\tCupIDs\n"
    "1\t1/2/3/4\t1/21/31/1000\t1\t1\n"
    "2\t1\t21/31\t1\t1\n"
    "3\t1/2/3/4/5\t21\t1\t1\n";
// Stage 2 names both row 1 and boss row 2. Fruit 2 is in row 1 but not in row 2, so drink 2 being
// refused there shows that the boss row decides the baskets. Stage 4 points at row 9, which
// kRecipes does not have.
constexpr std::string_view kStages =
    "ID\tNormalGuestRecipeID\tBossRecipeID\tBaseWaitOrderSec\n1\t1\t0\t20\n2\t1\t2\t20\n3\t3\t0\t20\n"
    "4\t9\t0\t20\n";
// Town 4's machine has no row.
constexpr std::string_view kTowns =
    "ID\tName_ENG\tLockType\tStartStageID\tRandomStageID\tMachineID\n1\tIce\tDefault\t1\t4\t1\n"
    "2\tOven\tDefault\t1\t4\t2\n3\tGrill\tDefault\t1\t4\t3\n4\tBroken\tDefault\t1\t4\t9\n";

// Lookup results go in unchecked, so an ID without a row, such as 99, still takes up a layer and
// leaves the fault for the check to find. The tables must be loaded before this is called, as the
// item keeps pointers to their rows.
std::shared_ptr<Recipe> Drink(int cupID, std::vector<int> drinkIDs, std::vector<int> decoIDs = {}) {
    std::vector<const DrinkData*> drinks;
    for (int id : drinkIDs) drinks.push_back(DrinkTable::GetData(id));
    auto item = std::make_shared<Recipe>(FoodType::Drink, CupTable::GetData(cupID), std::move(drinks));
    for (int id : decoIDs) item->Decorations.push_back(DecorationTable::GetData(id));
    return item;
}

// Decorations are pushed straight onto the item without consulting ValidDecoIDs, which is how a
// case can put straw 21 on cone 11.
std::shared_ptr<Recipe> Dish(int id, std::vector<int> decoIDs = {}) {
    auto item = std::make_shared<Recipe>(SideDishTable::GetData(id));
    for (int deco : decoIDs) item->Decorations.push_back(DecorationTable::GetData(deco));
    return item;
}

class OrderServabilityTest : public ::testing::Test {
protected:
    // The content object has already loaded its own tables by the time this body runs. Each Load
    // clears the table it names, so these rows replace the defaults, while cups and decorations
    // keep the rows of OrderTestContent.
    OrderServabilityTest() {
        c.Load<MaterialTable>(kMaterials);
        c.Load<DrinkTable>(kDrinks);
        c.Load<SideDishTable>(kSideDishs);
        c.Load<SideDishMachineTable>(kMachines);
        c.Load<RecipeTable>(kRecipes);
        c.Load<StageTable>(kStages);
        c.Load<TownTable>(kTowns);
    }

    // Stage and town are dereferenced at once, so a case must use IDs that have rows here, 1 to 4
    // for both. A missing recipe or machine row is fine, since finding that is the check's work.
    static std::string Check(const Items& items, int stageID, int townID) {
        const Recipes order(items);
        return UnservableReason(order, *StageTable::GetData(stageID), *TownTable::GetData(townID));
    }

    OrderTestContent c;
};

struct Case {
    const char* what;
    int stage;
    int town;
    // A function rather than a ready list, so a case can change an item after building it, as the
    // unbuilt one does.
    std::function<Items()> items;
    // Empty: servable; else a part of the fault's text.
    std::string fault;
};

// Each case aims at one fault and names a piece of its text, often with the IDs involved, so a
// refusal for some other reason does not pass. The three cases with an empty fault guard the other
// side: orders the check must let through.
TEST_F(OrderServabilityTest, FindsEveryKindOfUnservableOrder) {
    const std::vector<Case> cases = {
        {"drinks, a decorated ice cream", 1, 1,
         [] {
             // Covers the plain ways to serve: a one-layer cup with straw and ice, a two-layer cup
             // whose second layer is the blended drink 3, and a cone with its allowed topping.
             return Items{Drink(1, {1}, {21, 1}), Drink(2, {1, 3}), Dish(11, {31})};
         },
         ""},
        {"a cookie the oven bakes from a blended drink", 1, 2, [] { return Items{Dish(12)}; }, ""},
        {"a skewer of a fruit set out", 1, 3, [] { return Items{Dish(13)}; }, ""},
        {"no item", 1, 1, [] { return Items{}; }, "stage 1: an empty order"},
        {"more items than the sheet", 1, 1,
         [] {
             // The sheet in OrderSheetObjectTest.cpp has five item slots, so six drinks are one
             // too many. Each drink could be served by itself, which leaves the count as the
             // fault.
             return Items{Drink(1, {1}), Drink(1, {1}), Drink(1, {1}),
                          Drink(1, {1}), Drink(1, {1}), Drink(1, {2})};
         },
         "6 items"},
        {"an item left unbuilt", 1, 1,
         [] {
             // The drink is good until its status is reset. It stands second so that the expected
             // "item 2" also pins positions counted from 1.
             auto item = Drink(1, {1});
             item->Status = CommonStatus::None;
             return Items{Dish(11), item};
         },
         "item 2: never built"},
        {"a missing item", 1, 1, [] { return Items{nullptr}; }, "item 1: missing"},
        {"an item of no kind", 1, 1,
         [] {
             // Cup 1 takes one layer and this item has none, so the expected text also requires
             // the unknown kind to be named and not just the missing layer.
             return Items{std::make_shared<Recipe>(FoodType::None, CupTable::GetData(1),
                                                   std::vector<const DrinkData*>{})};
         },
         "neither a drink nor a side dish"},
        {"a cup short of a layer", 1, 1, [] { return Items{Drink(2, {1})}; }, "cup 2 holds 2 layers but 1"},
        {"a layer without its row", 1, 1, [] { return Items{Drink(1, {99})}; }, "layer 1 without"},
        {"a drink whose first fruit makes nothing", 1, 1, [] { return Items{Drink(1, {4})}; },
         "drink 4 cannot be blended"},
        {"a boss stage sets out the boss row's baskets only", 2, 1, [] { return Items{Drink(1, {2})}; },
         "drink 2 cannot be blended from the stage's baskets fruit by fruit (recipe row 2)"},
        {"a decoration with no bowl", 2, 1, [] { return Items{Drink(1, {1}, {1})}; },
         "decoration 1 has no station"},
        {"a decoration twice", 1, 1,
         [] {
             // Straw 21 passes once in the first case, so the repeat is what is refused here.
             return Items{Drink(1, {1}, {21, 21})};
         },
         "decoration 21 ordered twice"},
        {"the candy", 1, 1, [] { return Items{Drink(1, {1}, {1000})}; }, "candy"},
        {"a side dish of another machine", 1, 1, [] { return Items{Dish(12)}; },
         "side dish 12 is not made by town 1's machine 1"},
        {"a cookie no drink bakes", 1, 2, [] { return Items{Dish(14)}; }, "side dish 14 cannot be made"},
        {"a skewer whose fruit has no basket", 2, 3, [] { return Items{Dish(13)}; },
         "side dish 13 cannot be made from the stage's baskets (recipe row 2)"},
        {"a decoration the side dish does not take", 1, 1, [] { return Items{Dish(11, {21})}; },
         "decoration 21 is not allowed on side dish 11"},
        {"a town whose machine has no row", 1, 4, [] { return Items{Dish(11)}; }, "machine 9 has no row"},
        {"more fruits than baskets", 3, 1, [] { return Items{Drink(1, {1})}; }, "more than the 4 baskets"},
        {"a stage without its recipe row", 4, 1, [] { return Items{Drink(1, {1})}; }, "no recipe row"},
    };
    for (const Case& k : cases) {
        const std::string why = Check(k.items(), k.stage, k.town);
        // Servable cases need the exact comparison: searching for an empty text succeeds in any
        // string, so find would accept every fault.
        if (k.fault.empty())
            EXPECT_EQ(why, "") << k.what;
        else
            EXPECT_NE(why.find(k.fault), std::string::npos) << k.what << ": " << why;
    }
}

}  // namespace
}  // namespace Tollbrook
