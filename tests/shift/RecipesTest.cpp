/*
 * Checks how a guest's whole order is put together from single items and how long the guest will
 * wait for it. Orders are either drawn from the entered stage's recipe row, with scripted random
 * values and a count of the draws, or built from ready-made items when only the timing matters.
 * Recipe rows must be loaded and the stage entered before an order is constructed, because the
 * constructor reads both.
 */
#include "shift/Recipes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderTestContent.h"
#include "platform/base/ScriptedRandom.h"
#include "progression/QBUser.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/SideDishTable.h"

namespace Tollbrook {
namespace {

// Row 1 (normal guests) orders one-layer strawberry juice or the ice cream; row 2 (the boss) the same.
// A drink item takes three draws (cup, layer, its empty decoration group), a side dish two (the dish, its
// empty decoration group).
constexpr std::string_view kRows =
    "1\t1\t1\t\t\t11\t\t\t1\t1\t0.6/0.4\t0.5/0.3/0.2\n"
    "2\t1\t1\t\t\t11\t\t\t1\t1\t1/0\t1\n";
// Stage 2 alone names a boss row. Stage 3 points to recipe row 7, which the rows above do not
// contain, to reach the case of a missing row.
constexpr std::string_view kStages =
    "ID\tNormalGuestRecipeID\tBossRecipeID\tBaseWaitOrderSec\n"
    "1\t1\t0\t20\n"
    "2\t1\t2\t20\n"
    "3\t7\t0\t20\n";

// Reduces an order to its kinds in list order, so a test can compare the mix without depending on
// the drinks drawn.
std::vector<FoodType> Kinds(const Recipes& order) {
    std::vector<FoodType> kinds;
    for (const auto& item : order.recipes()) kinds.push_back(item->FoodType());
    return kinds;
}

// One layer of drink 1, which brings 5 s of mixing time to the patience tests.
std::shared_ptr<Recipe> Juice() {
    return std::make_shared<Recipe>(FoodType::Drink, CupTable::GetData(1),
                                    std::vector<const DrinkData*>{DrinkTable::GetData(1)});
}

// Side dish 12 adds no time of its own, so an order of these shows the stage wait alone.
std::shared_ptr<Recipe> Cookie() {
    return std::make_shared<Recipe>(SideDishTable::GetData(12));
}

// The count is drawn against 0.5/0.3/0.2 and each free kind against 0.6/0.4 for drink and side
// dish. So 0.6 gives two items, and 0.7 and 0.9 make both side dishes. With three items the first
// two are fixed as a drink and a side dish, and only the third kind is drawn.
TEST(Recipes, NormalGuestOrdersOneToThreeItemsOfDrawnKinds) {
    struct Case {
        const char* name;
        std::vector<float> orderDraws;  // the count, then the kinds drawn
        std::vector<FoodType> kinds;
        size_t draws;
    };
    const std::vector<Case> cases = {
        {"one drink", {0.1f, 0.3f}, {FoodType::Drink}, 2 + 3},
        {"two side dishes", {0.6f, 0.7f, 0.9f}, {FoodType::SideDish, FoodType::SideDish}, 3 + 2 + 2},
        {"three items always hold a drink and a side dish",
         {0.9f, 0.7f},
         {FoodType::Drink, FoodType::SideDish, FoodType::SideDish},
         2 + 3 + 2 + 2},
        {"a count draw of 1 takes the largest count",
         {1.0f, 0.1f},
         {FoodType::Drink, FoodType::SideDish, FoodType::Drink},
         2 + 3 + 2 + 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        c.Recipes(kRows);
        c.Enter(kStages, 1);
        for (float draw : k.orderDraws) c.random().Push(draw);
        // All kinds are drawn before the first item is built, so the order's own values come first
        // and this repeated 0.5 serves every draw inside the items.
        c.random().Push(0.5f);
        c.random().whenEmpty(platform::ScriptedRandom::WhenEmpty::RepeatLast);

        const Recipes order(-1);

        EXPECT_EQ(Kinds(order), k.kinds);
        for (const auto& item : order.recipes()) EXPECT_EQ(item->Status, CommonStatus::Play);
        // The total is the count draw, the kind draws and then three per drink or two per side
        // dish, so a stray draw shows up even if the kinds are right.
        EXPECT_EQ(c.random().drawCount(), k.draws);
    }
}

// A boss order has a fixed make-up of five items, so neither the count nor the kind rates of its
// row are used.
TEST(Recipes, BossOrdersTwoDrinksAndThreeSideDishesFromTheStagesBossRow) {
    OrderTestContent c;
    c.Recipes(kRows);
    c.Enter(kStages, 2);
    c.random().Push(0.5f);
    c.random().whenEmpty(platform::ScriptedRandom::WhenEmpty::RepeatLast);

    const Recipes order(99);

    EXPECT_EQ(Kinds(order), (std::vector<FoodType>{FoodType::Drink, FoodType::Drink, FoodType::SideDish,
                                                   FoodType::SideDish, FoodType::SideDish}));
    // Stage 2 also has a normal row with the same items, so only the row pointer shows that the
    // boss row was used.
    for (const auto& item : order.recipes()) EXPECT_EQ(item->RecipeData(), RecipeTable::GetData(2));
    // No count or kind draws: only the items' own.
    EXPECT_EQ(c.random().drawCount(), 2 * 3 + 3 * 2u);
}

// Missing data gives an empty order instead of an error. Its time is 0 even in stage 3, where the
// stage wait is 20 s: without items the wait is not added.
TEST(Recipes, WithoutAStageOrItsRowTheOrderIsEmptyAndUntimed) {
    OrderTestContent c;
    c.Recipes(kRows);
    const Recipes none(-1);
    EXPECT_TRUE(none.recipes().empty());
    EXPECT_EQ(none.PureOrderTime(), 0.0f);
    EXPECT_EQ(none.InpureOrderTime(), 0.0f);

    c.Enter(kStages, 3);
    const Recipes noRow(-1);
    EXPECT_TRUE(noRow.recipes().empty());
    EXPECT_EQ(noRow.PureOrderTime(), 0.0f);
}

// Late days are the business days past the stage id, and each takes the decrement off the stage
// wait. For 35 days and id 30 that is 5 x 0.5 = 2.5, so patience is 5 + 17.5 = 22.5 s. Late days
// and the reduced wait both stop at zero, and the chair's factor covers the sum, item time
// included: 25 x 1.5 = 37.5 s.
TEST(Recipes, PatienceAddsTheStageWaitLessTheTownsLateDaysAndTheChairBonus) {
    struct Case {
        const char* name;
        int businessDays;
        int randomStageID;
        float decrement;
        bool chair;
        float patience;
    };
    // One juice (5 s of mixing) and a stage wait of 20 s.
    const std::vector<Case> cases = {
        {"35 days past stage 30 are 5 late days", 35, 30, 0.5f, false, 5 + (20 - 2.5f)},
        {"a random stage id beyond the days gives none", 35, 2030, 0.5f, false, 5 + 20},
        {"a wait never drops below zero", 100, 30, 2.0f, false, 5},
        {"the chair adds half", 0, 30, 0.5f, true, (5 + 20) * 1.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        c.Enter(kStages, 1, k.businessDays, k.randomStageID, k.decrement, k.chair);

        const Recipes order(std::vector<std::shared_ptr<Recipe>>{Juice()});

        EXPECT_FLOAT_EQ(order.PureOrderTime(), k.patience);
        // With one item there is no extra weight, so both times agree.
        EXPECT_FLOAT_EQ(order.InpureOrderTime(), k.patience);
    }
}

// Only the second time is weighted: four items after the first give 60 x (1 + 4 x 0.2) = 108 s,
// while the pure time stays 60 s.
TEST(Recipes, EachItemAfterTheFirstWeighsAFifthMoreInTheShift) {
    OrderTestContent c;
    c.Enter("ID\tNormalGuestRecipeID\tBaseWaitOrderSec\n1\t1\t60\n", 1);
    std::vector<std::shared_ptr<Recipe>> items;
    for (int i = 0; i < 5; ++i) items.push_back(Cookie());

    const Recipes order(items);

    EXPECT_FLOAT_EQ(order.PureOrderTime(), 60.0f);
    EXPECT_FLOAT_EQ(order.InpureOrderTime(), 108.0f);
    // The order keeps the very items it was given.
    ASSERT_EQ(order.recipes().size(), 5u);
    EXPECT_EQ(order.recipes()[3], items[3]);
}

// An index below zero or at the size gives null, so callers can probe a position without checking
// the size first.
TEST(Recipes, GetAnswersOnlyInsideTheList) {
    OrderTestContent c;
    const std::shared_ptr<Recipe> juice = Juice();
    Recipes order(std::vector<std::shared_ptr<Recipe>>{juice, Cookie()});
    EXPECT_EQ(order.Get(0), juice);
    EXPECT_NE(order.Get(1), nullptr);
    EXPECT_EQ(order.Get(-1), nullptr);
    EXPECT_EQ(order.Get(2), nullptr);

    // Clearing empties the list, so even index 0 is then out of range.
    order.Clear();
    EXPECT_EQ(order.Get(0), nullptr);
}

}  // namespace
}  // namespace Tollbrook
