/*
 * Checks how a single ordered item is built, valued, compared with what is served, and completed.
 * The drawing tests write one tab-separated recipe row, queue random values and construct a Recipe
 * from that row, so both the resulting parts and the number of values used show which choices were
 * drawn and in what order. The other tests build items straight from ids through the small helpers
 * below. Table rows and the achievement tally are reached through static calls, which is why each
 * test constructs its OrderTestContent before it looks anything up.
 */
#include "shift/Recipe.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "OrderTestContent.h"
#include "platform/base/ScriptedRandom.h"
#include "progression/StageRecordManager.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/SideDishTable.h"

namespace Tollbrook {
namespace {

// Turns row pointers into ids so that a failed comparison prints readable numbers. Each pointer is
// dereferenced, so the list must hold no null rows.
std::vector<int> Ids(const std::vector<const DrinkData*>& rows) {
    std::vector<int> ids;
    for (const DrinkData* row : rows) ids.push_back(row->id());
    return ids;
}

std::vector<int> Ids(const std::vector<const DecorationData*>& rows) {
    std::vector<int> ids;
    for (const DecorationData* row : rows) ids.push_back(row->id());
    return ids;
}

// Keeps the given order and any repeats, because layers are compared by position. The rows stay
// owned by the table; only pointers are collected.
std::vector<const DrinkData*> Drinks(std::initializer_list<int> ids) {
    std::vector<const DrinkData*> rows;
    for (int id : ids) rows.push_back(DrinkTable::GetData(id));
    return rows;
}

std::vector<const DecorationData*> Decos(std::initializer_list<int> ids) {
    std::vector<const DecorationData*> rows;
    for (int id : ids) rows.push_back(DecorationTable::GetData(id));
    return rows;
}

// Builds a drink from chosen parts without a recipe row or random draws. Decorations are assigned
// afterwards because this constructor takes only the cup and the layers.
Recipe DrinkItem(int cupID, std::initializer_list<int> drinks, std::initializer_list<int> decos = {}) {
    Recipe item(FoodType::Drink, CupTable::GetData(cupID), Drinks(drinks));
    item.Decorations = Decos(decos);
    return item;
}

Recipe SideDishItem(int sideDishID, std::initializer_list<int> decos = {}) {
    Recipe item(SideDishTable::GetData(sideDishID));
    item.Decorations = Decos(decos);
    return item;
}

using Booking = std::tuple<AchievementType, int, int>;

// Flattens the recorded achievements to type, target id and value, in the order they were booked.
// Comparing the whole list therefore also catches an extra booking or a changed order.
std::vector<Booking> Bookings() {
    std::vector<Booking> list;
    for (const auto& entity : StageRecordManager::Instance()->achievements())
        list.emplace_back(entity->AchievementType(), entity->TargetID(), entity->Value());
    return list;
}

TEST(Recipe, FixedDrinkTakesTheRowsDrinksInOrderWhateverTheCup) {
    OrderTestContent c;
    // The fields are the row id, drinks and their rates, drink decoration groups and their rates,
    // side dishes, their decoration groups and rates, then cups and their rates; the last two are
    // left empty here. A slash separates choices and a bar separates decoration groups.
    c.Recipes("1\t3/1/2\t1\t\t\t\t\t\t1\t1\t\t\n");
    // The cup, then the row's one empty decoration group.
    for (float draw : {0.5f, 0.5f}) c.random().Push(draw);

    // With the last argument true the layers are taken from the row without drawing. All three
    // drinks are kept although cup 1 takes a single layer when layers are drawn, and only the two
    // queued values are used.
    const Recipe item(FoodType::Drink, 1, RecipeTable::GetData(1), true);

    EXPECT_EQ(item.Status, CommonStatus::Play);
    EXPECT_EQ(item.FoodType(), FoodType::Drink);
    ASSERT_NE(item.CupData(), nullptr);
    EXPECT_EQ(item.CupData()->id(), 1);
    EXPECT_EQ(Ids(item.Drinks), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(item.RecipeData(), RecipeTable::GetData(1));
    EXPECT_EQ(c.random().remaining(), 0u);
}

// A layer equal to the one directly below is thrown away and drawn again, and each retry uses up
// one more random value. With rates 0.5/0.5, a value below 0.5 gives drink 1 and one above it
// gives drink 2. The draws 0.2, 0.3, 0.1, 0.9 thus give 1, two rejected repeats, then 2.
TEST(Recipe, LayersOfADrawnDrinkNeverRepeatTheLayerBelow) {
    struct Case {
        const char* name;
        std::vector<float> layerDraws;
        std::vector<int> drinks;
    };
    const std::vector<Case> cases = {
        {"A then B", {0.2f, 0.7f}, {1, 2}},
        {"B then A", {0.7f, 0.2f}, {2, 1}},
        {"a repeated A is drawn again", {0.2f, 0.3f, 0.1f, 0.9f}, {1, 2}},
        {"a repeated B is drawn again", {0.9f, 0.6f, 0.4f}, {2, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        c.Recipes("1\t1/2\t0.5/0.5\t\t\t\t\t\t2\t1\t\t\n");
        // The cup is drawn before any layer, since the cup decides how many layers follow; cup 2
        // takes two.
        c.random().Push(0.5f);
        for (float draw : k.layerDraws) c.random().Push(draw);
        c.random().Push(0.5f);  // the empty decoration group

        const Recipe item(FoodType::Drink, 0, RecipeTable::GetData(1), false);

        EXPECT_EQ(item.Status, CommonStatus::Play);
        EXPECT_EQ(Ids(item.Drinks), k.drinks);
        // An empty queue proves that each rejected repeat cost exactly one draw and that the empty
        // decoration group still took its own.
        EXPECT_EQ(c.random().remaining(), 0u);
    }
}

// The retry loop needs a limit, because a row with one drink can never fill a second, different
// layer. Without the limit this construction would not end.
TEST(Recipe, ALayerDrawThatCanOnlyRepeatGivesUpAfterAHundredDraws) {
    OrderTestContent c;
    // One drinkable kind for a two-layer cup, and a straw group that would always be drawn.
    c.Recipes("1\t1\t1\t21\t1\t\t\t\t2\t1\t\t\n");
    c.random().Push(0.5f);
    // Repeating the last value keeps the layer draws supplied without queueing a hundred of them,
    // and leaves the draw count as the measure of when the loop stops.
    c.random().whenEmpty(platform::ScriptedRandom::WhenEmpty::RepeatLast);

    const Recipe item(FoodType::Drink, 0, RecipeTable::GetData(1), false);

    // Giving up keeps the layer already found but leaves the status at None. Decorations come
    // after the layers and are not reached, so straw 21 is absent despite its rate of 1.
    EXPECT_EQ(item.Status, CommonStatus::None);
    EXPECT_EQ(Ids(item.Drinks), std::vector<int>{1});
    EXPECT_TRUE(item.Decorations.empty());
    // The cup, then the hundred layer draws.
    EXPECT_EQ(c.random().drawCount(), 101u);
}

TEST(Recipe, EachDecorationGroupMayGiveOneDecorationInGroupOrder) {
    struct Case {
        const char* name;
        float strawDraw;
        float toppingDraw;
        std::vector<int> decos;
    };
    // Straw group 21/22 at 0.2/0.2 (a straw in 40 % of items), topping group 31 at 1.
    const std::vector<Case> cases = {
        {"first straw", 0.1f, 0.5f, {21, 31}},
        {"second straw", 0.39f, 0.5f, {22, 31}},
        {"no straw past the group's sum", 0.41f, 0.5f, {31}},
        {"a draw of 1 finds no straw", 1.0f, 0.99f, {31}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        c.Recipes("1\t1\t1\t21/22|31\t0.2/0.2|1\t\t\t\t1\t1\t\t\n");
        // The order matters: cup, the one layer of cup 1, the straw group, then the topping group.
        for (float draw : {0.5f, 0.5f, k.strawDraw, k.toppingDraw}) c.random().Push(draw);

        const Recipe item(FoodType::Drink, 0, RecipeTable::GetData(1), false);

        EXPECT_EQ(item.Status, CommonStatus::Play);
        EXPECT_EQ(Ids(item.Decorations), k.decos);
        EXPECT_EQ(c.random().remaining(), 0u);
    }
}

// Cups and drinks must yield a choice even at the upper end of the range, unlike decoration
// groups, where a draw of 1 may find nothing. The fallback is the last entry with a rate above
// zero: cup 2 of 0.4/0.6, and drink 2 of 0.5/0.5/0, because drink 3 has rate 0.
TEST(Recipe, ADrawOfOneStillFindsTheLastCupAndDrinkWithARate) {
    OrderTestContent c;
    c.Recipes("1\t1/2/3\t0.5/0.5/0\t\t\t\t\t\t1/2\t0.4/0.6\t\t\n");
    // Cup, first layer, second layer and the empty decoration group, in that order.
    for (float draw : {1.0f, 1.0f, 0.1f, 0.5f}) c.random().Push(draw);

    const Recipe item(FoodType::Drink, 0, RecipeTable::GetData(1), false);

    EXPECT_EQ(item.Status, CommonStatus::Play);
    ASSERT_NE(item.CupData(), nullptr);
    EXPECT_EQ(item.CupData()->id(), 2);
    EXPECT_EQ(Ids(item.Drinks), (std::vector<int>{2, 1}));
}

// The row names cup 9, for which no cup data is found. With no cup there is no layer count, so no
// layer is drawn and the second value goes directly to the decoration group. The item still opens
// as Play.
TEST(Recipe, DrinkWithoutACupHasNoLayersButStillGetsDecorations) {
    OrderTestContent c;
    c.Recipes("1\t1\t1\t21\t1\t\t\t\t9\t1\t\t\n");
    for (float draw : {0.5f, 0.5f}) c.random().Push(draw);

    const Recipe item(FoodType::Drink, 0, RecipeTable::GetData(1), false);

    EXPECT_EQ(item.Status, CommonStatus::Play);
    EXPECT_EQ(item.CupData(), nullptr);
    EXPECT_TRUE(item.Drinks.empty());
    EXPECT_EQ(Ids(item.Decorations), std::vector<int>{21});
}

// A side dish takes no cup or layer draws and uses its own decoration columns, so straw 21 from
// the drink columns does not appear. With two dishes each covers half the range: 0.2 gives 11 and
// 0.6 gives 12. Then 0.3 is within the rate 1 of decoration 31, while 0.7 is past the 0.5 of
// decoration 32.
TEST(Recipe, SideDishIsDrawnUniformlyWithItsOwnDecorationGroups) {
    struct Case {
        float dishDraw;
        int sideDish;
    };
    for (const Case& k : {Case{0.2f, 11}, Case{0.6f, 12}}) {
        SCOPED_TRACE(k.sideDish);
        OrderTestContent c;
        c.Recipes("1\t1\t1\t21\t1\t11/12\t31|32\t1|0.5\t1\t1\t\t\n");
        for (float draw : {k.dishDraw, 0.3f, 0.7f}) c.random().Push(draw);

        const Recipe item(FoodType::SideDish, 0, RecipeTable::GetData(1), false);

        EXPECT_EQ(item.Status, CommonStatus::Play);
        ASSERT_NE(item.SideDishData, nullptr);
        EXPECT_EQ(item.SideDishData->id(), k.sideDish);
        EXPECT_TRUE(item.Drinks.empty());
        EXPECT_EQ(item.CupData(), nullptr);
        EXPECT_EQ(Ids(item.Decorations), std::vector<int>{31});
        EXPECT_EQ(c.random().remaining(), 0u);
    }
}

// A null row is accepted: the kind is still stored, but nothing is drawn and the status stays
// None, which tells such an item apart from a finished one.
TEST(Recipe, NoRowLeavesTheItemBeingBuilt) {
    OrderTestContent c;
    const Recipe item(FoodType::Drink, 0, nullptr, false);
    EXPECT_EQ(item.Status, CommonStatus::None);
    EXPECT_EQ(item.FoodType(), FoodType::Drink);
    EXPECT_TRUE(item.Drinks.empty());
}

// Items built from given parts skip the drawing and are in Play at once, ready to be compared or
// completed.
TEST(Recipe, MachineSideDishAndGivenDrinksAreOpenItemsWithoutDecorations) {
    OrderTestContent c;
    const Recipe dish(SideDishTable::GetData(12));
    EXPECT_EQ(dish.Status, CommonStatus::Play);
    EXPECT_EQ(dish.FoodType(), FoodType::SideDish);
    EXPECT_EQ(dish.SideDishData, SideDishTable::GetData(12));
    EXPECT_TRUE(dish.Decorations.empty());

    const Recipe drink = DrinkItem(2, {3, 2});
    EXPECT_EQ(drink.Status, CommonStatus::Play);
    EXPECT_EQ(drink.CupData(), CupTable::GetData(2));
    EXPECT_EQ(Ids(drink.Drinks), (std::vector<int>{3, 2}));
    EXPECT_TRUE(drink.Decorations.empty());
}

// Each part's sale value is rounded up on its own before the sum, and 1 is taken off once per
// item. Two layers and a straw give 5 + 3 + 1 - 1 = 8. An item with nothing to sell therefore
// comes to -1, not 0.
TEST(Recipe, PriceIsOneBelowTheCeiledSaleValuesOfItsParts) {
    OrderTestContent c;
    struct Case {
        const char* name;
        Recipe item;
        int price;
    };
    // The items are built here, so the table rows they point to must already be loaded by the
    // content object above.
    const std::vector<Case> cases = {
        // Layers of fruit 1 (4.2 -> 5) and fruit 2 (3), a straw at 1.
        {"two layers and a straw", DrinkItem(2, {1, 2}, {21}), -1 + 5 + 3 + 1},
        // A layer of both fruits counts each fruit.
        {"a mixed layer", DrinkItem(1, {3}), -1 + 5 + 3},
        // The ice cream at 2.5 -> 3 and its milk at 1.
        {"side dish and its material", SideDishItem(11), -1 + 3 + 1},
        {"decorations without a sale upgrade add nothing", SideDishItem(12, {31, 22}), -1},
        {"no layers", DrinkItem(1, {}), -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.item.GetPrice(), k.price);
    }
}

// The 3 s margin is added per mixed or cooked part that has a time, not once per item. The drink's
// two layers both contain fruit 1, so each adds 2 + 3, and the straw brings the total to 12 s. A
// part without an upgrade adds neither time nor margin, which leaves the cookie at 0.
TEST(Recipe, PatienceCountsMixingAndCookingTimesWithTheirMarginAndDecorations) {
    OrderTestContent c;
    struct Case {
        const char* name;
        Recipe item;
        float seconds;
    };
    const std::vector<Case> cases = {
        // Fruit 1 mixes in 2 s (+3) in both layers; fruit 2 has no mixing upgrade; a straw takes 2 s.
        {"drink", DrinkItem(2, {1, 3}, {21}), 5 + 5 + 2},
        // Cooking 5 s (+3), 4 s extra, a jelly 1 s.
        {"ice cream", SideDishItem(11, {31}), 5 + 3 + 4 + 1},
        {"cookie without upgrades", SideDishItem(12), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_FLOAT_EQ(k.item.GetOrderTimeSec(), k.seconds);
    }
}

// The level is the sum of the levels of the layers or the side dish and of the decorations: 1 + 3
// + 1 + 2 = 7 for the drink. A side dish item without a row falls back to level 0.
TEST(Recipe, LevelAndScaleComeFromTheDrinksOrTheSideDish) {
    OrderTestContent c;
    EXPECT_EQ(DrinkItem(2, {1, 3}, {21, 31}).GetLevel(), 1 + 3 + 1 + 2);
    EXPECT_EQ(SideDishItem(11, {1}).GetLevel(), 2 + 1);
    EXPECT_EQ(Recipe(nullptr).GetLevel(), 0);

    EXPECT_FLOAT_EQ(DrinkItem(2, {1, 2}).GetOrderScale(), 0.7f);
    // Where the cup or the side dish has no data the scale falls back to 1, so the order keeps its
    // normal size.
    EXPECT_FLOAT_EQ(DrinkItem(9, {1}).GetOrderScale(), 1.0f);
    EXPECT_FLOAT_EQ(SideDishItem(11).GetOrderScale(), 0.5f);
    EXPECT_FLOAT_EQ(Recipe(nullptr).GetOrderScale(), 1.0f);
}

// Both length and order count, so a correct beginning with a layer missing or added does not
// match.
TEST(Recipe, ServedDrinksMustMatchPositionByPosition) {
    OrderTestContent c;
    const Recipe item = DrinkItem(2, {1, 2});
    struct Case {
        const char* name;
        std::vector<const DrinkData*> served;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same order", Drinks({1, 2}), true},   {"other order", Drinks({2, 1}), false},
        {"one missing", Drinks({1}), false},    {"one more", Drinks({1, 2, 2}), false},
        {"other drink", Drinks({1, 3}), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(item.EqualsDrinks(k.served), k.equal);
    }
}

// The two lists must be equally long and each ordered id must occur somewhere in the served list,
// in any position. Ordered 21, 21 against served 21, 31 passes: both lists hold two, and each 21
// is found.
TEST(Recipe, ServedDecorationsNeedTheSameCountAndEveryOrderedId) {
    OrderTestContent c;
    struct Case {
        const char* name;
        std::vector<const DecorationData*> ordered;
        std::vector<const DecorationData*> served;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"repeated ordered id matches one served", Decos({21, 21}), Decos({21, 31}), true},
        {"any order", Decos({21, 31}), Decos({31, 21}), true},
        {"nothing served", Decos({21}), {}, false},
        {"one extra", Decos({21}), Decos({21, 31}), false},
        {"another decoration", Decos({21}), Decos({22}), false},
        {"none ordered, none served", {}, {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Recipe item = DrinkItem(1, {1});
        item.Decorations = k.ordered;
        EXPECT_EQ(item.EqualsDecos(&k.served), k.equal);
    }
    // A null list differs from an empty one: it fails the comparison, while an empty list matches
    // an item ordered without decorations.
    EXPECT_FALSE(DrinkItem(1, {1}).EqualsDecos(nullptr));
}

// A null side dish never equals an ordered one. Decoration kinds are looked up from the rows'
// types, so 31 answers for Topping and 1000 for Candy.
TEST(Recipe, SideDishAndDecorationKindsAreAskedByRow) {
    OrderTestContent c;
    const Recipe dish = SideDishItem(11, {31, 1000});
    EXPECT_TRUE(dish.EqualsSideDish(SideDishTable::GetData(11)));
    EXPECT_FALSE(dish.EqualsSideDish(SideDishTable::GetData(12)));
    EXPECT_FALSE(dish.EqualsSideDish(nullptr));
    EXPECT_TRUE(dish.isDecoration(DecoType::Topping));
    EXPECT_TRUE(dish.isDecoration(DecoType::Candy));
    EXPECT_FALSE(dish.isDecoration(DecoType::Straw));
}

// A part that is absent leaves out its heading too, so an item without any parts gives just the
// line break.
TEST(Recipe, ListTextNamesDrinksSideDishAndDecorations) {
    OrderTestContent c;
    EXPECT_EQ(DrinkItem(2, {1, 3}, {21, 31}).ToListString(), "Dirnks: 1/ 3 Decorations: 21/ 31\n");
    EXPECT_EQ(SideDishItem(11).ToListString(), "SideDish: " + SideDishTable::GetData(11)->name() + "\n");
    EXPECT_EQ(DrinkItem(1, {}).ToListString(), "\n");
}

// Decorations are booked before layers, one entry each: 21 as a straw, 31 as jelly, 1 under its
// own id. Decoration 1000 books no achievement but still counts as a topping, hence four toppings
// against three decoration entries. Each layer is booked by its drink id.
TEST(Recipe, CompletingADrinkBooksItsLayersDecorationsAndRecords) {
    OrderTestContent c;
    Recipe item = DrinkItem(2, {1, 3}, {21, 31, 1, 1000});

    item.Complete();

    EXPECT_EQ(item.Status, CommonStatus::Complete);
    EXPECT_EQ(Bookings(), (std::vector<Booking>{{AchievementType::SellStraw, 0, 1},
                                                {AchievementType::SellJelly, 0, 1},
                                                {AchievementType::UseDecoration, 1, 1},
                                                {AchievementType::SellDrink, 1, 1},
                                                {AchievementType::SellDrink, 3, 1}}));
    const StageRecordManager& tally = *StageRecordManager::Instance();
    EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessSellFood), 1);
    EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessDrinkOrder), 1);
    EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessSideOrder), 0);
    EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessTopping), 4);
}

// The side dish is booked twice, once under its kind and once as a side dish, after its
// decorations. The kind follows from the row: 11 is an ice cream and 12 a cookie.
TEST(Recipe, CompletingASideDishBooksItsKindAndTheSideDish) {
    struct Case {
        int sideDish;
        AchievementType kind;
    };
    for (const Case& k : {Case{11, AchievementType::SellIcecream}, Case{12, AchievementType::SellCookie}}) {
        SCOPED_TRACE(k.sideDish);
        OrderTestContent c;
        Recipe item = SideDishItem(k.sideDish, {32});

        item.Complete();

        EXPECT_EQ(item.Status, CommonStatus::Complete);
        EXPECT_EQ(Bookings(), (std::vector<Booking>{{AchievementType::SellJelly, 0, 1},
                                                    {k.kind, k.sideDish, 1},
                                                    {AchievementType::SellSideDish, k.sideDish, 1}}));
        const StageRecordManager& tally = *StageRecordManager::Instance();
        EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessSellFood), 1);
        EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessSideOrder), 1);
        EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessDrinkOrder), 0);
        EXPECT_EQ(tally.GetStageRecord(StageRecordType::SuccessTopping), 1);
    }
}

}  // namespace
}  // namespace Tollbrook
