/*
 * Checks the holder that shows one ordered item on a cup or side-dish view, takes poured drinks,
 * can be dragged and can be emptied over the trash. Each test sets up an OrderHolderScene with one
 * or two Holders, calls Show and then, where time matters, steps frames so that pours, flights and
 * clean-ups can run. The holder's status and its drag driver's status are separate values, and
 * several tests check both. The trash tests run in two stages: a clean-up of about a second, then
 * the flight home.
 */
#include "shift/OrderObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FoodViewScene.h"
#include "OrderHolderScene.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "progression/AchievementType.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/tables/SideDishTable.h"

namespace Tollbrook {
namespace {

// A layer grows in one second; a few frames more settle it.
constexpr int kGrowFrames = 66;
// The foot of the cup. The collider's centre lies 0.475 above it, which is where drags take hold.
constexpr platform::Vector3 kCupAt{-3.45f, -0.45f, 0};

// A flight home ends on its target up to rounding.
void ExpectAt(const platform::SceneObject* obj, platform::Vector3 at) {
    const platform::Vector3 p = obj->transform()->position();
    EXPECT_NEAR(p.x, at.x, 1e-5f);
    EXPECT_NEAR(p.y, at.y, 1e-5f);
    EXPECT_NEAR(p.z, at.z, 1e-5f);
}

// Adds up the matching entries, so the result is zero if none was booked, and a second booking
// would show in the sum.
int UseTrashBooked() {
    int total = 0;
    for (const auto& entity : StageRecordManager::Instance()->achievements())
        if (entity->AchievementType() == AchievementType::UseTrash) total += entity->Value();
    return total;
}

TEST(OrderObject, ShowsADrinkOnTheCupViewWhoseLayersMatchItsDrinkCount) {
    struct Case {
        std::vector<int> drinks;
        int shownLayer;  // 0: no view fits
    };
    // The view is picked by the number of drinks, not by their kinds. Four drinks exceed the three
    // cup views, so none may be shown.
    const std::vector<Case> cases = {{{1}, 1}, {{1, 2}, 2}, {{2, 1, 3}, 3}, {{1, 1, 2, 2}, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.drinks.size());
        OrderHolderScene scene;
        Holder h("SheetItem0", {}, false);

        // Passing false shows the item as ordered, with its fill already visible. Counter cups
        // pass true and start empty.
        h.holder->Show(OrderedDrink(2, k.drinks), false, 600, 0.7f, 600);

        EXPECT_EQ(h.holder->CommonStatus, CommonStatus::Play);
        for (int layer = 1; layer <= 3; ++layer) {
            SCOPED_TRACE(layer);
            EXPECT_EQ(h.Cup(layer).obj->activeSelf(), layer == k.shownLayer);
        }
        for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(h.Dish(kind).obj->activeSelf());
        // The holder still counts as in play, but without a fitting view the queries must answer
        // null or false.
        if (k.shownLayer == 0) {
            EXPECT_EQ(h.holder->GetSelectFoodUI(), nullptr);
            EXPECT_EQ(h.holder->GetCurrentDrinks(), nullptr);
            EXPECT_FALSE(h.holder->isAnswerDrink(h.holder->Recipe().get()));
            continue;
        }
        CupView& cup = h.Cup(k.shownLayer);
        EXPECT_EQ(h.holder->GetSelectFoodUI(), cup.cup);
        EXPECT_EQ(cup.cup->ResetValue, 600);
        EXPECT_EQ(cup.cup->originDepth(), 600);
        // Each renderer adds its own offset to the base depth: 600 + 1 for the back and 600 + 11
        // for the straw.
        EXPECT_EQ(cup.back->sortingOrder(), 601);
        EXPECT_EQ(cup.straw->sortingOrder(), 611);
        EXPECT_FLOAT_EQ(cup.obj->transform()->localScale().x, 0.7f);
        EXPECT_TRUE(cup.FillShown(0));
    }
}

TEST(OrderObject, ShowsASideDishOnTheViewOfItsKind) {
    struct Case {
        int sideDish;
        int kind;
    };
    for (const Case& k : {Case{11, 0}, Case{12, 1}}) {
        SCOPED_TRACE(k.sideDish);
        OrderHolderScene scene;
        Holder h("SheetItem0", {}, false);

        h.holder->Show(OrderedSideDish(k.sideDish), false, 500, 0.5f, 500);

        // Also proves that the views of the other kinds stay off, not just that the right one is
        // on.
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_EQ(h.Dish(kind).obj->activeSelf(), kind == k.kind) << kind;
        for (int layer = 1; layer <= 3; ++layer) EXPECT_FALSE(h.Cup(layer).obj->activeSelf()) << layer;
        EXPECT_EQ(h.holder->GetSelectFoodUI(), h.Dish(k.kind).view);
        EXPECT_EQ(h.Dish(k.kind).main->sortingOrder(), 501);
        EXPECT_EQ(h.Dish(k.kind).view->GetSideDishData(), SideDishTable::GetData(k.sideDish));
    }
}

TEST(OrderObject, ShowPutsTheHolderHomeDraggableWithTheDoneMarkOff) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    h.holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);
    scene.t().Step();
    // Completes the item, moves the holder away and marks its driver as in use, so the next Show
    // has three leftovers to undo.
    h.holder->Complete();
    h.obj->transform()->position({1, 1, 0});
    h.driver->mStatus = CommonStatus::Use;

    h.holder->Show(OrderedDrink(1, {2}), true, 200, 1.0f, 100);

    EXPECT_EQ(h.obj->transform()->position(), kCupAt);
    EXPECT_EQ(h.driver->mStatus, CommonStatus::Valid);
    EXPECT_FALSE(h.done->activeSelf());
    EXPECT_TRUE(h.Cup(1).obj->activeSelf());
}

TEST(OrderObject, ACounterCupShownOnItsFirstActivationKeepsItsPlaceAsHome) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);

    // The holder was built inactive, so this Show is its first activation. The place it was given
    // must be recorded as home rather than overwritten by a home that was never set.
    h.holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);
    scene.t().Step(2);

    EXPECT_EQ(h.obj->transform()->position(), kCupAt);
    EXPECT_EQ(h.driver->m_originWorldPosition, kCupAt);
}

TEST(OrderObject, CompleteMarksTheItemDoneAndFreesTheHolder) {
    struct Case {
        const char* name;
        std::shared_ptr<Recipe> (*item)();
        bool viewKept;
    };
    // The cases hold functions instead of finished items, so each item is made only after its own
    // scene exists.
    const std::vector<Case> cases = {
        {"drink", [] { return OrderedDrink(1, {1}); }, true},
        {"side dish", [] { return OrderedSideDish(11); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderHolderScene scene;
        Holder h("SheetItem0", {}, false);
        h.holder->Show(k.item(), false, 500, 0.6f, 500);
        FoodUI* view = h.holder->GetSelectFoodUI();
        ASSERT_NE(view, nullptr);

        h.holder->Complete();

        EXPECT_TRUE(h.done->activeSelf());
        EXPECT_EQ(h.holder->CommonStatus, CommonStatus::Cache);
        EXPECT_EQ(h.driver->mStatus, CommonStatus::Valid);
        EXPECT_FALSE(view->sceneObject()->activeSelf());
        // A drink's view stays selected although it is hidden, while a side dish's view is
        // dropped. Comparing the match with viewKept covers both cases in one check.
        EXPECT_EQ(h.holder->GetSelectFoodUI() == view, k.viewKept);
    }
}

TEST(OrderObject, HideSwitchesTheHolderOffAndFreesIt) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    h.holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);

    h.holder->Hide();

    EXPECT_FALSE(h.obj->activeSelf());
    EXPECT_EQ(h.holder->CommonStatus, CommonStatus::Cache);
}

TEST(OrderObject, SetPositionLiftsTheDoneMarkToHalfTheShownViewsHeight) {
    struct Case {
        const char* name;
        std::shared_ptr<Recipe> (*item)();
        float markY;
    };
    // Cup 1 draws at 0.6 of its 0.9 height, the ice cream at 0.5 of its 0.6.
    const std::vector<Case> cases = {
        {"drink", [] { return OrderedDrink(1, {1}); }, 0.27f},
        {"side dish", [] { return OrderedSideDish(11); }, 0.15f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderHolderScene scene;
        Holder h("SheetItem0", {}, false);
        auto item = k.item();
        // The scale comes from the item itself, so the expected heights depend on the scales in
        // the test content.
        h.holder->Show(item, false, 500, item->GetOrderScale(), 500);

        h.holder->SetPosition({0.2f, -0.61f, 0});

        EXPECT_EQ(h.obj->transform()->localPosition(), (platform::Vector3{0.2f, -0.61f, 0}));
        // Half of the scaled collider height: 0.9 x 0.6 / 2 = 0.27 for the cup and 0.6 x 0.5 / 2 =
        // 0.15 for the ice cream. Only y may change; x and z keep the values the mark was built
        // with.
        EXPECT_FLOAT_EQ(h.done->transform()->localPosition().y, k.markY);
        EXPECT_FLOAT_EQ(h.done->transform()->localPosition().x, 0.1f);
        EXPECT_FLOAT_EQ(h.done->transform()->localPosition().z, 0.2f);
    }
}

TEST(OrderObject, AFullCupViewRaisesTheHoldersCheckWithTheHolder) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    h.holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);

    h.holder->AddDrink(Drink(1));
    scene.t().Step(kGrowFrames);

    // One drink fills a one-layer cup. Exactly one report is expected, even though frames go on
    // after the layer is full.
    EXPECT_EQ(h.checks, 1);
    EXPECT_EQ(h.checked, h.holder);
    // The side-dish view has no check callback set, so only cups report.
    EXPECT_FALSE(h.Dish(0).view->OnCheckFinishedCallback);
}

TEST(OrderObject, PouredDrinksGoIntoTheChosenCupWhichThenAnswersItsItem) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    auto item = OrderedDrink(2, {1, 2});
    h.holder->Show(item, true, 200, 1.0f, 100);
    ASSERT_FALSE(h.holder->isAnswerDrink(item.get()));

    h.holder->AddDrink(Drink(1));
    h.holder->AddDrink(Drink(2));
    scene.t().Step(kGrowFrames);

    ASSERT_NE(h.holder->GetCurrentDrinks(), nullptr);
    EXPECT_EQ(*h.holder->GetCurrentDrinks(), h.Cup(2).cup->Drinks());
    EXPECT_EQ(h.Cup(2).cup->Drinks().size(), 2u);
    EXPECT_TRUE(h.holder->isAnswerDrink(item.get()));
    // The same drinks in another order are no answer: the cup holds 1 then 2, and this item asks
    // for 2 then 1.
    EXPECT_FALSE(h.holder->isAnswerDrink(OrderedDrink(2, {2, 1}).get()));
}

TEST(OrderObject, ADraggedCupDrawsItsViewInTheDragBandAndADropElsewhereFliesItHomeUnchanged) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    // A renderer of the holder itself, not of the cup view. It is registered with the holder so
    // the test can show that a drag leaves its order alone.
    auto* own =
        platform::SceneObject::Create("Tray", h.obj->transform())->AddComponent<platform::SpriteRenderer>();
    own->sortingOrder(205);
    h.holder->m_renderers.emplace_back(own);
    h.holder->Show(OrderedDrink(1, {1}, {21}), true, 200, 1.0f, 100);
    h.holder->AddDrink(Drink(1));
    h.Cup(1).cup->AddDeco(Deco(21), false);
    scene.t().Step(kGrowFrames);
    ASSERT_EQ(h.BackOrder(1), 201);

    platform::Input::QueueDrag(platform::TestApplication::ScreenOf(kCupAt + platform::Vector3{0, 0.475f, 0}),
                               platform::TestApplication::ScreenOf({0, 1.5f, 0}), 8);
    // Stops partway through the eight-step drag, while the cup is still held. The back then draws
    // at 1001 instead of 201, so the base has moved from 200 to 1000 and the offset of 1 is kept.
    scene.t().Step(4);
    EXPECT_EQ(h.driver->mStatus, CommonStatus::Play);
    EXPECT_EQ(h.BackOrder(1), 1001);
    EXPECT_EQ(own->sortingOrder(), 205);
    // Finishes the drag and lets go over empty space; the flight home then needs its 0.25 s and a
    // small margin.
    scene.t().Step(6);
    scene.t().RunFor(Holder::kFlightSeconds + 0.05);

    ExpectAt(h.obj, kCupAt);
    EXPECT_EQ(h.driver->mStatus, CommonStatus::Valid);
    EXPECT_EQ(h.BackOrder(1), 201);
    EXPECT_EQ(h.Cup(1).cup->Drinks().size(), 1u);
    EXPECT_EQ(DecoIds(h.Cup(1).cup->Decorations()), (std::vector<int>{21}));
    // Neither the waste sound nor a wasted-food record may come from a drop that misses the trash.
    EXPECT_EQ(scene.c.Plays("effect/waste_basket"), 0);
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 0);
}

TEST(OrderObject, ACupDroppedOnTheTrashIsEmptiedThenFliesHome) {
    struct Case {
        const char* name;
        bool alsoOverAnotherTarget;
    };
    // In the second case a target larger than the trash covers it and is hit first. The trash must
    // still be found among the hits.
    for (const Case& k : {Case{"trash alone", false}, Case{"trash and a guest", true}}) {
        SCOPED_TRACE(k.name);
        OrderHolderScene scene;
        // Nearer the camera, so it comes first in the hit order.
        if (k.alsoOverAnotherTarget)
            OrderHolderScene::Target("Guest3", OrderHolderScene::kTrashAt + platform::Vector3{0, 0, -1},
                                     {2.0f, 2.6f});
        Holder h("Cup0", kCupAt, true);
        h.holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);
        h.holder->AddDrink(Drink(2));
        h.Cup(1).cup->AddDeco(Deco(31), false);
        scene.t().Step(kGrowFrames);

        scene.DragCup(h, OrderHolderScene::kTrashAt);

        // All of this holds as soon as the cup is let go: the waste is booked at the drop, not
        // when the clean-up ends.
        EXPECT_EQ(scene.c.Plays("effect/waste_basket"), 1);
        EXPECT_FALSE(h.Cup(1).obj->activeSelf());
        EXPECT_TRUE(scene.effect->activeSelf());
        EXPECT_EQ(h.driver->mStatus, CommonStatus::Use);
        EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
        EXPECT_EQ(UseTrashBooked(), 1);

        // Just past the one-second clean-up. The view is back but empty, and the effect is off
        // again.
        scene.t().RunFor(1.05);
        EXPECT_TRUE(h.Cup(1).obj->activeSelf());
        EXPECT_TRUE(h.Cup(1).cup->Drinks().empty());
        EXPECT_TRUE(h.Cup(1).cup->Decorations().empty());
        EXPECT_FALSE(h.Cup(1).FillShown(0));
        EXPECT_FALSE(h.Cup(1).Shown(h.Cup(1).jellyCenter));
        EXPECT_FALSE(scene.effect->activeSelf());
        // The flight home starts only after the clean-up, so it is waited for separately.
        // Afterwards the cup is in play and can be dragged again.
        scene.t().RunFor(Holder::kFlightSeconds + 0.05);

        ExpectAt(h.obj, kCupAt);
        EXPECT_EQ(h.driver->mStatus, CommonStatus::Valid);
        EXPECT_EQ(h.BackOrder(1), 201);
        EXPECT_EQ(h.holder->CommonStatus, CommonStatus::Play);
    }
}

TEST(OrderObject, ACupBeingEmptiedTakesNoDrinkAndReadsAsNotOpen) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    auto item = OrderedDrink(1, {1});
    h.holder->Show(item, true, 200, 1.0f, 100);
    scene.t().Step();
    scene.DragCup(h, OrderHolderScene::kTrashAt);

    EXPECT_TRUE(h.holder->isCleaning());
    // Here it is the holder's own status that reads as in use, and no view is offered as selected.
    EXPECT_EQ(h.holder->CommonStatus, CommonStatus::Use);
    EXPECT_EQ(h.holder->GetSelectFoodUI(), nullptr);
    // This drink must be dropped, not kept for later. The frames that follow would be enough for
    // it to grow and raise the check.
    h.holder->AddDrink(Drink(1));
    scene.t().Step(kGrowFrames);
    EXPECT_EQ(h.checks, 0);
    EXPECT_FALSE(h.holder->isAnswerDrink(item.get()));

    scene.t().RunFor(Holder::kFlightSeconds + 0.1);
    EXPECT_FALSE(h.holder->isCleaning());
    EXPECT_EQ(h.holder->GetSelectFoodUI(), h.Cup(1).cup);
    // The same drink is accepted once the clean-up is over, so the refusal was only temporary.
    h.holder->AddDrink(Drink(1));
    scene.t().Step(kGrowFrames);
    EXPECT_EQ(h.checks, 1);
    EXPECT_TRUE(h.holder->isAnswerDrink(item.get()));
}

TEST(OrderObject, AHolderHiddenOrShownAgainDuringItsCleanUpKeepsThatState) {
    OrderHolderScene scene;
    Holder hidden("Cup0", kCupAt, true);
    // Placed 0.9 to the right, so the 0.7 wide colliders leave a gap of 0.2 and each drag grabs
    // only its own cup.
    Holder reused("Cup1", kCupAt + platform::Vector3{0.9f, 0, 0}, true);
    for (Holder* h : {&hidden, &reused}) h->holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);
    scene.t().Step();
    scene.DragCup(hidden, OrderHolderScene::kTrashAt);
    scene.DragCup(reused, OrderHolderScene::kTrashAt);

    // Both calls come while the clean-ups are still running. When those end, they must neither
    // switch the hidden cup back on nor empty the one in use again.
    hidden.holder->Hide();
    reused.holder->Show(OrderedDrink(1, {2}), true, 200, 1.0f, 100);
    reused.holder->AddDrink(Drink(2));
    // Covers the clean-up, a flight home and a margin, 1.35 s in all, so any late effect on either
    // holder would have shown by now.
    scene.t().RunFor(1.0 + Holder::kFlightSeconds + 0.1);

    EXPECT_FALSE(hidden.obj->activeSelf());
    EXPECT_EQ(hidden.holder->CommonStatus, CommonStatus::Cache);
    EXPECT_EQ(reused.holder->CommonStatus, CommonStatus::Play);
    EXPECT_EQ(reused.Cup(1).cup->Drinks().size(), 1u);
    ExpectAt(reused.obj, kCupAt + platform::Vector3{0.9f, 0, 0});
    EXPECT_EQ(reused.driver->mStatus, CommonStatus::Valid);
    EXPECT_FALSE(scene.effect->activeSelf());
}

TEST(OrderObject, ACupShownAnewAndTrashedAgainWaitsForItsOwnCleanUp) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    h.holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);
    scene.t().Step();
    scene.DragCup(h, OrderHolderScene::kTrashAt);
    // Showing the cup again ends its cleaning state while the first clean-up is still pending,
    // which makes the second drag possible.
    h.holder->Show(OrderedDrink(1, {2}), true, 200, 1.0f, 100);
    scene.DragCup(h, OrderHolderScene::kTrashAt);

    // The first clean-up ends here; the second still runs.
    scene.t().RunFor(0.75);
    // The end of the first clean-up must not be taken for the end of the second, or the cup would
    // open too early.
    EXPECT_TRUE(h.holder->isCleaning());
    EXPECT_FALSE(h.Cup(1).obj->activeSelf());
    // 0.75 + 0.4 = 1.15 s after the second drop, past that clean-up's own second.
    scene.t().RunFor(0.4);

    EXPECT_FALSE(h.holder->isCleaning());
    EXPECT_TRUE(h.Cup(1).obj->activeSelf());
    // Both drops count as wasted food, although the first clean-up was overtaken by a new Show.
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 2);
}

TEST(OrderObject, ACupDestroyedDuringItsCleanUpIsLeftAlone) {
    OrderHolderScene scene;
    Holder h("Cup0", kCupAt, true);
    h.holder->Show(OrderedDrink(1, {1}), true, 200, 1.0f, 100);
    scene.t().Step();
    scene.DragCup(h, OrderHolderScene::kTrashAt);

    // The holder's raw pointers are not used after this. Only the trash effect and the record are
    // read, as they outlive the cup.
    platform::Destroy(h.obj);
    scene.t().RunFor(1.1);

    // The effect belongs to the trash and must still be switched off, although the cup that
    // started it is gone.
    EXPECT_FALSE(scene.effect->activeSelf());
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
}

}  // namespace
}  // namespace Tollbrook
