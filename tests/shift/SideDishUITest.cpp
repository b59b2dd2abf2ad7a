/*
 * Checks how a side-dish view follows the recipe it is shown, and how an ordered recipe judges
 * that view. Each test builds OrderTestContent before SideDishView, drives the view through Show
 * and AddDeco, and reads back picture, stored dish and active flags. The stored dish and the
 * visible picture are separate state: hiding the picture leaves the dish in place.
 */
#include "shift/SideDishUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "FoodViewScene.h"
#include "OrderTestContent.h"

namespace Tollbrook {
namespace {

TEST(SideDishUI, ShowsTheDishOfAnOrderedItemAndKeepsItForTheMatch) {
    OrderTestContent c;
    SideDishView v;
    v.view->Show(OrderedSideDish(11, {32}), false, 0.5f);

    EXPECT_TRUE(v.main->sceneObject()->activeSelf());
    EXPECT_EQ(v.main->sprite(), "Ingame/SideDish/icecream_vanilla");
    EXPECT_EQ(v.view->GetSideDishData(), SideDishTable::GetData(11));
    EXPECT_TRUE(v.jellyTop->sceneObject()->activeSelf());
    EXPECT_EQ(v.jellyTop->sprite(), "Ingame/Deco/cream");
    EXPECT_FLOAT_EQ(v.obj->transform()->localScale().y, 0.5f);
}

TEST(SideDishUI, AnEmptyOrMissingDishHidesThePictureButKeepsTheLastDish) {
    struct Case {
        const char* name;
        std::shared_ptr<Recipe> (*item)();
        bool empty;
    };
    const std::vector<Case> cases = {
        {"shown empty", [] { return OrderedSideDish(12); }, true},
        {"an item without a dish", [] { return OrderedSideDish(99); }, false},
        {"no item", [] { return std::shared_ptr<Recipe>(); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        SideDishView v;
        // Dish 11 goes in first, so there is a picture and a stored dish to keep; without it the
        // checks below could not tell a kept value from an unset one.
        v.view->Show(OrderedSideDish(11), false, 1.0f);

        v.view->Show(k.item(), k.empty, 1.0f);

        EXPECT_FALSE(v.main->sceneObject()->activeSelf());
        EXPECT_EQ(v.main->sprite(), "Ingame/SideDish/icecream_vanilla");
        EXPECT_EQ(v.view->GetSideDishData(), SideDishTable::GetData(11));
    }
}

TEST(SideDishUI, AnOrderedSideDishIsAnsweredByTheSameDishWithEqualDecorations) {
    struct Case {
        const char* name;
        int shownDish;
        std::vector<int> added;
        bool answers;
    };
    // Ordered: the ice cream with a jelly.
    const std::vector<Case> cases = {
        {"the same", 11, {31}, true},
        {"another dish", 12, {31}, false},
        {"without the jelly", 11, {}, false},
        {"with another topping", 11, {32}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        SideDishView v;
        v.view->Show(std::make_shared<Recipe>(SideDishTable::GetData(k.shownDish)), false, 1.0f);
        // The recipe above is built from the dish row alone, so decorations come only from here;
        // an empty list leaves the dish bare.
        for (int id : k.added) v.view->AddDeco(Deco(id), false);

        EXPECT_EQ(OrderedSideDish(11, {31})->isAnswerSideDish(v.view), k.answers);
    }
    OrderTestContent c;
    // No view means no answer, even for an order without decorations.
    EXPECT_FALSE(OrderedSideDish(11)->isAnswerSideDish(nullptr));
}

}  // namespace
}  // namespace Tollbrook
