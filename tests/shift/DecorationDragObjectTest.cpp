/*
 * Checks where a decoration dragged out of a bowl may land and what a drop costs. The bowl starts
 * the drag, a separate floating object travels to the drop point, and a guest or one of its cups
 * accepts or refuses it. An accepted drop uses one unit of stock; a refused one flies home and
 * uses none. One static lock, SelectDragScript, allows a single drag at a time, so it has to be
 * free again after either result.
 */
#include "shift/stations/DecorationDragObject.h"

#include <gtest/gtest.h>

#include "DecorationTestScene.h"
#include "progression/tables/DecorationTable.h"
#include "shift/OrderSheetObject.h"
#include "shift_testing/CounterGuest.h"

namespace Tollbrook {
namespace {

using platform::Vector3;
using testing::CounterGuest;
using testing::DecorationTestScene;
using testing::StationTestScene;

// Over the guest at x = 0, nearest to its left cup.
constexpr Vector3 kOverLeftCup{-0.45f, 0.0f, 0};

// Members are built in order: the scene loads the tables first, then the guest and the bowl are
// placed in it. Only the left cup gets an open drink, so a test that needs a second target must
// open the other cup itself.
struct DropFixture {
    DecorationTestScene scene;
    CounterGuest guest = CounterGuest::Build(0.0f, StationTestScene::kFlightSec);
    DecorationBowlObject* bowl = scene.AddBowl();

    explicit DropFixture(int decoID) {
        DecorationTestScene::ShowDrinkCup(*guest.cups[0]);
        bowl->Show(DecorationTable::GetData(decoID));
        scene.Step();
    }
    DecorationDragObject& floating() { return *bowl->m_decorationDragObject; }
    // Null when the holder's selected food is not a cup, so check it before use if that is in
    // doubt.
    CupUI* Cup(int i) { return dynamic_cast<CupUI*>(guest.cups[static_cast<size_t>(i)]->GetSelectFoodUI()); }
    // Dragged from the bowl, then the flight home if it takes one.
    void DropAt(Vector3 at) {
        scene.Drag(DecorationTestScene::kBowlHome, at);
        scene.RunFor(DecorationTestScene::kFlightSec + 0.1f);
    }
};

TEST(DecorationDragObject, AStrawDroppedOnAGuestGoesOnItsNearestCupAndUsesOneUnit) {
    DropFixture f(10);
    f.DropAt(kOverLeftCup);

    ASSERT_NE(f.Cup(0), nullptr);
    ASSERT_EQ(f.Cup(0)->Decorations().size(), 1u);
    EXPECT_EQ(f.Cup(0)->Decorations()[0], DecorationTable::GetData(10));
    EXPECT_TRUE(f.floating().isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(10).Value(), 3);
    EXPECT_EQ(f.bowl->m_countTextMesh->text(), "3");
    EXPECT_FALSE(f.floating().sceneObject()->activeSelf());
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
}

// Both drops use the same path. The first takes the stock from 4 to 3, and the refused second
// leaves it at 3 and the cup with one straw.
TEST(DecorationDragObject, ASecondStrawAtTheSamePlaceIsRefusedAndFliesHomeUnused) {
    DropFixture f(10);
    f.DropAt(kOverLeftCup);
    f.DropAt(kOverLeftCup);

    EXPECT_EQ(f.Cup(0)->Decorations().size(), 1u);
    EXPECT_FALSE(f.floating().isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(10).Value(), 3);
    EXPECT_FALSE(f.floating().sceneObject()->activeSelf());
    // The drag lock is free again: the next drag starts.
    f.bowl->onDragStart();
    EXPECT_TRUE(f.floating().sceneObject()->activeSelf());
}

TEST(DecorationDragObject, ADropOnNothingFliesHomeUnused) {
    DropFixture f(20);
    // Read before the drag, since the floating object itself is moved and has to come back to this
    // point.
    const Vector3 home = f.floating().transform()->position();
    f.DropAt(DecorationTestScene::kNeutralPoint + Vector3{0, 3.0f, 0});
    EXPECT_EQ(DecorationTestScene::Stock(20).Value(), 4);
    EXPECT_NEAR(f.floating().transform()->position().x, home.x, 1e-4f);
    EXPECT_NEAR(f.floating().transform()->position().y, home.y, 1e-4f);
}

// A cup being emptied is passed over even when it is the nearest. With the other cup open the
// straw goes there and the stock falls to 3; with none open it flies home and the stock stays 4.
TEST(DecorationDragObject, ADropOnACupBeingEmptiedGoesToTheOtherOpenCupOrHome) {
    for (bool otherOpen : {true, false}) {
        SCOPED_TRACE(otherOpen ? "other cup open" : "no other cup");
        DropFixture f(10);
        if (otherOpen) DecorationTestScene::ShowDrinkCup(*f.guest.cups[1]);
        platform::SceneObject* trash = f.scene.AddTrash()->sceneObject();
        // Hands the cup the trash as its drop target directly, which starts the emptying without a
        // simulated drag.
        f.guest.cups[0]->onEndDrag(f.guest.cups[0]->m_vyDragScriptUpdate.get(), {trash});
        ASSERT_TRUE(f.guest.cups[0]->isCleaning());

        f.DropAt(kOverLeftCup);
        EXPECT_EQ(f.floating().isDragEndSuccess, otherOpen);
        EXPECT_EQ(DecorationTestScene::Stock(10).Value(), otherOpen ? 3 : 4);
        if (otherOpen) {
            EXPECT_EQ(f.Cup(1)->Decorations().size(), 1u);
        }
        // Waits for the emptying to end, then checks that the straw was not put on the left cup at
        // any point of it.
        f.scene.RunFor(1.2f);
        ASSERT_FALSE(f.guest.cups[0]->isCleaning());
        EXPECT_TRUE(f.Cup(0)->Decorations().empty());
    }
}

// Candy is given to the guest and not to a cup, so the cup stays undecorated. The three drops
// leave 4, 3 and 3 units: refused without a sheet, accepted with one, refused as a second candy.
TEST(DecorationDragObject, CandyGoesOnlyToAGuestShowingItsSheetAndOnceEach) {
    DropFixture f(1000);
    f.DropAt(kOverLeftCup);
    EXPECT_FALSE(f.floating().isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(1000).Value(), 4);

    platform::SceneObject* sheet = platform::SceneObject::Create("Sheet", f.guest.guest->transform());
    f.guest.guest->m_orderSheetObject = sheet->AddComponent<OrderSheetObject>();
    f.DropAt(kOverLeftCup);
    EXPECT_TRUE(f.floating().isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(1000).Value(), 3);
    EXPECT_TRUE(f.Cup(0)->Decorations().empty());

    f.DropAt(kOverLeftCup);
    EXPECT_FALSE(f.floating().isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(1000).Value(), 3);
}

TEST(DecorationDragObject, NoDragStartsWhileAnotherStationIsDragged) {
    DropFixture f(10);
    BasketObject* basket = f.scene.AddBasket(1);
    basket->Show();
    // Takes the lock by hand, as if the basket were being dragged. The refused start must leave
    // the basket as its owner.
    vyDragScriptUpdate::SelectDragScript = basket->m_vyDragScriptUpdate;
    f.bowl->onDragStart();
    EXPECT_FALSE(f.floating().sceneObject()->activeSelf());
    EXPECT_EQ(vyDragScriptUpdate::SelectDragScript.get(), basket->m_vyDragScriptUpdate.get());
    // The lock is static and would otherwise outlast this test's objects.
    vyDragScriptUpdate::SelectDragScript.reset();
}

}  // namespace
}  // namespace Tollbrook
