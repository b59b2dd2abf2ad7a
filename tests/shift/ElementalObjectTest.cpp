/*
 * Checks an element station that is itself dragged onto guests, returns home after the drop and
 * refills itself when empty. A drop uses one unit for each cup that accepts the element. At 0 the
 * station waits out its refill time without a tap, and the gold is booked when the units arrive,
 * whereas a bowl is paid at the start. The stock is shared through DecorationManager, so it can
 * change without the station being touched, and the station has to react to that.
 */
#include "shift/stations/ElementalObject.h"

#include <gtest/gtest.h>

#include "DecorationTestScene.h"
#include "progression/QBUser.h"
#include "progression/tables/DecorationTable.h"
#include "shift/GameLayer.h"
#include "shift_testing/CounterGuest.h"

namespace Tollbrook {
namespace {

using platform::Vector3;
using testing::CounterGuest;
using testing::DecorationTestScene;
using testing::StationTestScene;

constexpr Vector3 kOverLeftCup{-0.45f, 0.0f, 0};
// The flight home plus a small margin, so that the station has landed when the checks run.
constexpr float kHomeSec = DecorationTestScene::kFlightSec + 0.1f;

CupUI* Cup(OrderObject* holder) {
    return dynamic_cast<CupUI*>(holder->GetSelectFoodUI());
}

struct StationFixture {
    DecorationTestScene scene;
    CounterGuest guest = CounterGuest::Build(0.0f, StationTestScene::kFlightSec);
    ElementalObject* station = nullptr;

    explicit StationFixture(int fill) {
        // Set before the station is shown, because a station shown with an empty stock starts
        // refilling at once.
        DecorationTestScene::Stock(1).Value(fill);
        DecorationTestScene::ShowDrinkCup(*guest.cups[0]);
        station = scene.AddStation(1);
        scene.Step();
    }
    void DropAt(Vector3 at) {
        scene.Drag(DecorationTestScene::kStationHome, at);
        scene.RunFor(kHomeSec);
    }
};

TEST(ElementalObject, DroppedOnAGuestItGoesOnTheNearestCupUsesOneUnitAndFliesHome) {
    StationFixture f(3);
    ASSERT_EQ(f.station->GetCommonStatus(), CommonStatus::Valid);
    f.DropAt(kOverLeftCup);

    ASSERT_EQ(Cup(f.guest.cups[0])->GetDeco(DecoType::Elemental).size(), 1u);
    EXPECT_TRUE(f.station->isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 2);
    EXPECT_EQ(f.station->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_NEAR(f.station->transform()->position().x, DecorationTestScene::kStationHome.x, 1e-4f);
}

// The refused second drop leaves the stock at 2, where the first put it.
TEST(ElementalObject, ACupThatHasAnElementOrIsBeingEmptiedUsesNoStock) {
    StationFixture f(3);
    f.DropAt(kOverLeftCup);
    f.DropAt(kOverLeftCup);
    EXPECT_FALSE(f.station->isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 2);

    // A fresh drink removes the element from the cup, so the next refusal can only come from the
    // emptying.
    DecorationTestScene::ShowDrinkCup(*f.guest.cups[0]);
    f.guest.cups[0]->onEndDrag(f.guest.cups[0]->m_vyDragScriptUpdate.get(),
                               {f.scene.AddTrash()->sceneObject()});
    f.DropAt(kOverLeftCup);
    EXPECT_FALSE(f.station->isDragEndSuccess);
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 2);
}

// The guests stand at 0 and 1 and the drop lands at 0.5, between the right cup of one and the left
// cup of the other. Both accept, so one drop takes the stock from 3 to 1.
TEST(ElementalObject, OneDropOverTwoOverlappingGuestsServesBothNearestCups) {
    StationFixture f(3);
    CounterGuest other = CounterGuest::Build(1.0f, StationTestScene::kFlightSec);
    DecorationTestScene::ShowDrinkCup(*f.guest.cups[1]);
    DecorationTestScene::ShowDrinkCup(*other.cups[0]);
    f.scene.Step();
    f.DropAt({0.5f, 0.0f, 0});

    EXPECT_EQ(Cup(f.guest.cups[1])->GetDeco(DecoType::Elemental).size(), 1u);
    EXPECT_EQ(Cup(other.cups[0])->GetDeco(DecoType::Elemental).size(), 1u);
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 1);
}

TEST(ElementalObject, TheLastUnitStartsARefillOnceHomeThatIsChargedWhenItEnds) {
    StationFixture f(1);
    // Uses Drag alone, not DropAt, to look at the moment between the drop and the landing: the
    // stock is already 0, but the refill has not begun.
    f.scene.Drag(DecorationTestScene::kStationHome, kOverLeftCup);
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 0);
    EXPECT_FALSE(f.station->IsRefilling());
    f.scene.RunFor(kHomeSec);

    EXPECT_TRUE(f.station->IsRefilling());
    EXPECT_EQ(f.station->GetCommonStatus(), CommonStatus::None);
    EXPECT_EQ(DecorationTestScene::RefillGold(), 0);
    // Not draggable while refilling.
    f.scene.Drag(DecorationTestScene::kStationHome, kOverLeftCup);
    // The drag aimed at y = 0, so a station still at its home height was not picked up.
    EXPECT_NEAR(f.station->transform()->position().y, DecorationTestScene::kStationHome.y, 1e-4f);

    // The 2 s refill began before the previous run ended, so 2 s more completes it. It brings 3
    // units at 5 gold, hence -15.
    f.scene.RunFor(2.0f);
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 3);
    EXPECT_EQ(DecorationTestScene::RefillGold(), -15);
    EXPECT_EQ(f.station->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_FALSE(f.station->IsRefilling());
}

// Decoration 2 has 0 as its refill-time upgrade, so no wait is started. The 3 s run is longer than
// the 2 s that the other station needs.
TEST(ElementalObject, AStationWithoutARefillTimeUpgradeStaysEmpty) {
    DecorationTestScene scene;
    DecorationTestScene::Stock(2).Value(0);
    ElementalObject* station = scene.AddStation(2);
    scene.RunFor(3.0f);
    EXPECT_FALSE(station->IsRefilling());
    EXPECT_EQ(station->GetCommonStatus(), CommonStatus::None);
    EXPECT_EQ(DecorationTestScene::Stock(2).Value(), 0);
}

TEST(ElementalObject, TheEndOfTheDayPaysARefillStillWaitingBeforeTheDayIsCommitted) {
    DecorationTestScene scene;
    DecorationTestScene::Stock(1).Value(0);
    ElementalObject* station = scene.AddStation(1);
    platform::SceneObject* game = platform::SceneObject::Create("Game");
    game->SetActive(false);
    GameLayer* layer = game->AddComponent<GameLayer>();
    layer->m_elementalObjects.emplace_back(station);
    QBUser::Scene = Scene::Game;
    scene.RunFor(1.0f);
    ASSERT_TRUE(station->IsRefilling());

    // Only 1 s of the 2 s wait has passed. EndOfDay completes the refill on the spot, with all 3
    // units and the full 15 gold.
    layer->EndOfDay();
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 3);
    EXPECT_EQ(DecorationTestScene::RefillGold(), -15);
    EXPECT_FALSE(station->IsRefilling());

    // Settled once: the wait it replaced charges nothing more.
    scene.RunFor(2.0f);
    EXPECT_EQ(DecorationTestScene::RefillGold(), -15);
}

TEST(ElementalObject, AContainerOutlivingItsStationReachesOnlyTheStationShownSince) {
    DecorationTestScene scene;
    DecorationTestScene::Stock(1).Value(0);
    ElementalObject* gone = scene.AddStation(1);
    ASSERT_TRUE(gone->IsRefilling());
    platform::Destroy(gone->sceneObject());
    // Longer than the 2 s refill, so a wait that had survived the station would have filled the
    // stock by now.
    scene.RunFor(2.5f);
    // Its refill died with it.
    EXPECT_EQ(DecorationTestScene::Stock(1).Value(), 0);
    // Puts stock back so that the next station is shown without a refill. The later write of 0
    // then has to start one through the change alone, with no frame stepped.
    DecorationTestScene::Stock(1).Value(2);

    ElementalObject* next = scene.AddStation(1);
    DecorationTestScene::Stock(1).Value(0);
    EXPECT_TRUE(next->IsRefilling());
}

}  // namespace
}  // namespace Tollbrook
