/*
 * Checks how a cup draws an ordered drink and how it takes poured layers and decorations. The
 * second argument of Show picks the mode: false draws the recipe's drinks as already full, true
 * starts an empty cup to be poured. AddDrink counts a layer at once, but its fill grows over later
 * frames, so the tests step time before they read heights or the finished count. OrderTestContent
 * is built ahead of the CupView in each test and so is destroyed after it.
 */
#include "shift/CupUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoodViewScene.h"
#include "OrderTestContent.h"
#include "TutorialTestSteps.h"
#include "platform/core/World.h"
#include "progression/tables/TutorialTable.h"

namespace Tollbrook {
namespace {

// A layer grows in one second; a few frames more settle it.
constexpr int kGrowFrames = 66;

// Reduces rows to ids so that pour order can be compared with a plain list. The rows must not be
// null.
std::vector<int> DrinkIds(const std::vector<const DrinkData*>& rows) {
    std::vector<int> ids;
    for (const DrinkData* row : rows) ids.push_back(row->id());
    return ids;
}

TEST(CupUI, OrderSheetCupShowsItsDrinksFullWithoutCountingThemPoured) {
    OrderTestContent c;
    CupView v(2);
    v.cup->Show(OrderedDrink(2, {1, 2}, {1}), false, 0.6f);

    // Both fills stand at full height with no frame stepped. The 0.36 is also what a poured layer
    // reaches when Show gets 1.0f, so the 0.6f here does not change it.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(v.FillShown(i));
        EXPECT_FLOAT_EQ(v.fills[i]->height(), 0.36f);
        EXPECT_EQ(v.fills[i]->m_bottomSpriteRenderer->color(), Drink(static_cast<int>(i) + 1)->ColorBottom());
    }
    // The picture comes from the recipe alone: no drink is recorded, so the pivot stays 0 and the
    // cup does not count as full although every fill is drawn.
    EXPECT_TRUE(v.cup->Drinks().empty());
    EXPECT_EQ(v.cup->drinkPivot(), 0);
    EXPECT_FALSE(v.cup->isFullDrink());
    EXPECT_TRUE(v.ice->activeSelf());
    EXPECT_FALSE(v.heat->activeSelf());
    EXPECT_EQ(v.back->sprite(), "Ingame/Cup/cup_ice");
}

TEST(CupUI, EmptyCounterCupHidesEveryFillAndShowsThePlainBack) {
    OrderTestContent c;
    CupView v(2);
    // Shown as an order sheet first, so that the second Show has fills and an element marker to
    // clear instead of starting from a blank cup.
    v.cup->Show(OrderedDrink(2, {1, 2}, {2}), false, 1.0f);

    v.cup->Show(OrderedDrink(2, {1, 2}, {2}), true, 1.0f);

    EXPECT_FALSE(v.FillShown(0));
    EXPECT_FALSE(v.FillShown(1));
    EXPECT_FALSE(v.ice->activeSelf());
    EXPECT_FALSE(v.heat->activeSelf());
    EXPECT_EQ(v.back->sprite(), "Ingame/Cup/cup_1");
}

// Decoration 1 gives the ice marker and back, decoration 2 the hot ones. The third case turns
// markers off: the marker stays hidden, yet the back still changes and the sound still plays once.
TEST(CupUI, ElementMarkerFollowsTheDecorationsObjectIndex) {
    struct Case {
        int deco;
        bool showMarkers;
        bool ice, heat;
        const char* back;
    };
    const std::vector<Case> cases = {
        {1, true, true, false, "Ingame/Cup/cup_ice"},
        {2, true, false, true, "Ingame/Cup/cup_hot"},
        {2, false, false, false, "Ingame/Cup/cup_hot"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.deco << " " << k.showMarkers);
        OrderTestContent c;
        CupView v(1);
        v.cup->IsShowElemental = k.showMarkers;
        v.cup->Show(OrderedDrink(1, {1}), true, 1.0f);

        v.cup->AddDeco(Deco(k.deco), false);

        EXPECT_EQ(v.ice->activeSelf(), k.ice);
        EXPECT_EQ(v.heat->activeSelf(), k.heat);
        EXPECT_EQ(v.back->sprite(), k.back);
        EXPECT_EQ(c.Plays(k.deco == 1 ? "effect/ice" : "effect/hot"), 1);
    }
}

TEST(CupUI, PouringLayerByLayerReportsOnceWhenTheLastLayerHasGrown) {
    OrderTestContent c;
    CupView v(2);
    v.cup->Show(OrderedDrink(2, {1, 2}), true, 1.0f);

    // The drink counts as soon as it is added: the pivot is 1 while the fill is still at height 0.
    // The finished report is tied to the growth, and a grown first layer of two reports nothing.
    v.cup->AddDrink(Drink(1));
    EXPECT_TRUE(v.FillShown(0));
    EXPECT_FLOAT_EQ(v.fills[0]->height(), 0.0f);
    EXPECT_EQ(v.fills[0]->m_bottomSpriteRenderer->color(), Drink(1)->ColorBottom());
    EXPECT_EQ(v.cup->drinkPivot(), 1);
    c.t().Step(kGrowFrames);
    EXPECT_FLOAT_EQ(v.fills[0]->height(), 0.36f);
    EXPECT_EQ(v.finished, 0);

    v.cup->AddDrink(Drink(2));
    EXPECT_TRUE(v.cup->isFullDrink());
    // The cup is already full by count here, but at frame 30 of 66 the second layer is still
    // growing, so no report may come yet.
    c.t().Step(30);
    EXPECT_EQ(v.finished, 0);
    c.t().Step(kGrowFrames - 30);
    EXPECT_EQ(v.finished, 1);
    EXPECT_EQ(DrinkIds(v.cup->Drinks()), (std::vector<int>{1, 2}));

    // A full cup takes no more.
    v.cup->AddDrink(Drink(3));
    // Null is tried on the full cup as well; neither call may change the drinks, move the pivot or
    // cause another report.
    v.cup->AddDrink(nullptr);
    c.t().Step(kGrowFrames);
    EXPECT_EQ(DrinkIds(v.cup->Drinks()), (std::vector<int>{1, 2}));
    EXPECT_EQ(v.cup->drinkPivot(), 2);
    EXPECT_EQ(v.finished, 1);
}

// Each layer that ends its growth checks whether the cup is full by count, not whether the other
// layers have grown. Two overlapping layers therefore give two reports, and a listener must cope
// with the second.
TEST(CupUI, ALayerStillGrowingWhenTheCupFillsReportsAgainWhenItEnds) {
    OrderTestContent c;
    CupView v(2);
    v.cup->Show(OrderedDrink(2, {1, 2}), true, 1.0f);
    v.cup->AddDrink(Drink(1));
    c.t().Step(30);
    v.cup->AddDrink(Drink(2));

    // The first layer is now at frame 70 and done, the second at frame 40 of its own growth. That
    // is report one; the next 66 frames end the second layer and bring report two.
    c.t().Step(40);
    EXPECT_EQ(v.finished, 1);
    c.t().Step(kGrowFrames);
    EXPECT_EQ(v.finished, 2);
}

TEST(CupUI, ResetForgetsThePouredDrinksAndHidesEveryFill) {
    OrderTestContent c;
    CupView v(2);
    v.cup->Show(OrderedDrink(2, {1, 2}), true, 1.0f);
    v.cup->AddDrink(Drink(1));
    v.cup->AddDrink(Drink(2));
    v.cup->AddDeco(Deco(1), false);

    // Reset comes while both layers are still growing, so it has to clear drinks, fills, marker
    // and back without waiting for them.
    v.cup->Reset();

    EXPECT_TRUE(v.cup->Drinks().empty());
    EXPECT_EQ(v.cup->drinkPivot(), 0);
    EXPECT_FALSE(v.FillShown(0));
    EXPECT_FALSE(v.FillShown(1));
    EXPECT_FALSE(v.ice->activeSelf());
    EXPECT_EQ(v.back->sprite(), "Ingame/Cup/cup_1");
    // The emptied cup takes a first layer again.
    v.cup->AddDrink(Drink(2));
    EXPECT_EQ(v.cup->drinkPivot(), 1);
}

TEST(CupUI, ACupWithoutItsFillViewTakesTheLayerAtOnce) {
    OrderTestContent c;
    // With no fill view there is no growth to wait for, so the drink is recorded and the finished
    // report comes inside AddDrink, with no frame stepped.
    CupView v(1, 0);
    v.cup->AddDrink(Drink(2));
    EXPECT_EQ(v.finished, 1);
    EXPECT_EQ(DrinkIds(v.cup->Drinks()), std::vector<int>{2});
}

// Drinks must match in order, while decorations match as a set: {31, 21} answers an order of {21,
// 31}. An extra decoration fails just as a missing one does.
TEST(CupUI, MatchesAnOrderedDrinkOnlyWithTheSameCupDrinksAndDecorations) {
    struct Case {
        const char* name;
        int viewLayer;
        std::vector<int> poured;
        std::vector<int> added;
        bool answers;
    };
    // Ordered: the two-layer cup with drinks 1 then 2, a straw and a jelly.
    const std::vector<Case> cases = {
        {"the same", 2, {1, 2}, {31, 21}, true},
        {"another cup size", 3, {1, 2}, {21, 31}, false},
        {"drinks in another order", 2, {2, 1}, {21, 31}, false},
        {"a decoration missing", 2, {1, 2}, {21}, false},
        {"an extra decoration", 2, {1, 2}, {21, 31, 1}, false},
        {"a drink missing", 2, {1}, {21, 31}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        CupView v(k.viewLayer);
        const std::shared_ptr<Recipe> ordered = OrderedDrink(2, {1, 2}, {21, 31});
        v.cup->Show(ordered, true, 1.0f);
        // No frames are stepped after pouring, so the match relies on the recorded drinks and not
        // on grown fills.
        for (int id : k.poured) v.cup->AddDrink(Drink(id));
        for (int id : k.added) v.cup->AddDeco(Deco(id), false);

        EXPECT_EQ(v.cup->isAnswerFood(ordered.get()), k.answers);
    }
    OrderTestContent c;
    CupView v(2);
    EXPECT_FALSE(v.cup->isAnswerFood(nullptr));
}

// The tutorial moves from step 2 to step 3 when the layer has grown, not when it is added, and it
// does so with only one of two layers poured.
TEST(CupUI, AGrownLayerMovesTheCupDragEndStepOfAPlayingTutorial) {
    OrderTestContent c;
    LoadTutorialSteps(c);
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetTutorial(TutorialTable::GetData(2));
    CupView v(2);
    v.cup->Show(OrderedDrink(2, {1, 2}), true, 1.0f);

    v.cup->AddDrink(Drink(1));
    EXPECT_EQ(tutorial->CurrentTutorialData()->id(), 2);
    c.t().Step(kGrowFrames);
    // Not full yet, but the poured layer is what the step asked for.
    EXPECT_EQ(v.finished, 0);
    EXPECT_EQ(tutorial->CurrentTutorialData()->id(), 3);
}

TEST(CupUI, ACupDestroyedWhileALayerGrowsIsNeverCalledBack) {
    OrderTestContent c;
    CupView v(1);
    // The fill lives outside the cup here, so it outlives it.
    platform::SceneObject* outside = platform::SceneObject::Create("Outside");
    // Moved out of the cup's hierarchy, the fill is not destroyed with it and can go on growing.
    // The end of that growth must not reach the destroyed cup or its callback.
    v.fills[0]->sceneObject()->transform()->SetParent(outside->transform());
    v.cup->AddDrink(Drink(1));
    int reports = 0;
    v.cup->OnCheckFinishedCallback = [&](FoodUI*) { ++reports; };

    platform::DestroyImmediate(v.obj);
    c.t().Step(kGrowFrames);

    EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace Tollbrook
