/*
 * Drives a cookie machine from blended fruit to a cookie that is served, refused, trashed or
 * topped. A drink is mixed in the blender and dragged onto a mould, which goes from Cache to Play,
 * bakes, and places a pooled cookie below itself. The mould stays in Play until that cookie is
 * taken, and only then is it free for another drink. Bakery sets up the kitchen and wraps the
 * mixing and baking steps; the tests then drag items between fixed positions and read statuses,
 * sounds and records. Game time passes only through the scene, so every wait is computed from the
 * pour, dough and baking times.
 */
#include "shift/stations/CookieMachineObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CookieMachineTestScene.h"
#include "progression/StageRecordType.h"
#include "shift/stations/DecorationBowlObject.h"

namespace Tollbrook {
namespace {

using platform::Vector3;
using testing::CookieMachineTestScene;
using testing::StationTestScene;

// Steps 1 (Cookie, DragStart) -> 2 (Guest, DragEnd) -> 3 (SideDish, DragEnd) -> 4 (Blender, DragEnd).
constexpr std::string_view kTutorialSteps =
    "ID\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\tObjectIndex\t"
    "DescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n"
    "1\tDragStart\tSideDish\tNone\t0\t2\tCookie\t0\tCenter\t\t0\t0\n"
    "2\tDragEnd\tSideDish\tNone\t0\t3\tGuest\t0\tCenter\t\t0\t0\n"
    "3\tDragEnd\tSideDish\tNone\t0\t4\tSideDish\t0\tCenter\t\t0\t0\n"
    "4\tDragEnd\tDrink\tNone\t0\t0\tBlender\t0\tCenter\t\t0\t0\n";

// Blender pour and flight home, then the dough.
constexpr float kPourToDoughSec = CookieMachineTestScene::kDoughSec + 0.05f;
// Baking time of machine 2 in these tests. With the pour and dough wait of 0.55 s, a hot cookie is
// placed within 2.05 s of the drop.
constexpr float kHotBakeSec = 1.5f;

// Gives 0 when no tutorial step is running; the step table uses no such id.
int CurrentStep() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

// Compares x and y only, so a different depth does not fail the check.
void ExpectAt(const platform::Transform& t, Vector3 at) {
    EXPECT_NEAR(t.position().x, at.x, 1e-4f);
    EXPECT_NEAR(t.position().y, at.y, 1e-4f);
}

// A blender and the fruit baskets beside a cookie machine.
struct Bakery {
    // Must stay the first member: the constructor's initialiser list already uses the scene to
    // create the blender.
    CookieMachineTestScene scene;
    BlenderObject* blender;
    std::vector<BasketObject*> baskets;
    CookieMachineObject* machine = nullptr;

    explicit Bakery(int machineID, int items = 3) : blender(scene.AddBlender()) {
        for (int id = 1; id <= 3; ++id) {
            // Basket ids start at 1 and their places are 0.8 apart, so ids 1, 2 and 3 stand at x
            // -0.5, 0.3 and 1.1.
            baskets.push_back(scene.AddBasket(id, {-0.5f + 0.8f * static_cast<float>(id - 1), -2.5f, 0}));
            baskets.back()->Show();
        }
        machine = scene.AddCookieMachine(machineID, items);
        scene.Step();
    }
    CookieFrameObject* Frame(int i) const { return machine->m_frameObjects[static_cast<size_t>(i)].get(); }
    CookieObject* Cookie(int i) const { return machine->m_objects[static_cast<size_t>(i)].get(); }
    // The blender made the drink of those fruits.
    void Mix(std::vector<int> fruit) {
        // A basket with id n sits at index n - 1. A failed ASSERT in this helper returns only from
        // the helper, not from the test that called it.
        for (int id : fruit) {
            ASSERT_TRUE(blender->Blending(baskets[static_cast<size_t>(id - 1)]));
            // Each fruit gets its own 1.05 s before the next one goes in; the drink counts as
            // ready once the blender is Valid.
            scene.RunFor(1.05f);
        }
        ASSERT_EQ(blender->GetCommonStatus(), CommonStatus::Valid);
    }
    // Drink of `fruit` poured on frame `i`, its cookie baked for `bakeSec` and placed.
    void Bake(std::vector<int> fruit, int i, float bakeSec) {
        Mix(std::move(fruit));
        scene.Drag(StationTestScene::kBlenderHome, CookieMachineTestScene::FrameAt(i));
        // Stops here if the mould refused the drink, since waiting for the bake would then be
        // pointless.
        ASSERT_TRUE(blender->isDragEndSuccess);
        scene.RunFor(kPourToDoughSec + bakeSec);
    }
};

// Capacity is cut down to a whole number of moulds: 2.9 opens two and leaves the third at None.
// The machine's element picks both the face and the mould picture, and locked moulds get that
// picture too.
TEST(CookieMachineObject, InitUnlocksTheMouldsItsCapacityAllowsAndShowsTheMachinesElement) {
    struct Case {
        const char* name;
        int machine;
        std::vector<CookieStatus> frames;
        const char* face;
        const char* mould;
    };
    const std::vector<Case> cases = {
        // 2.9 moulds: truncated to two.
        {"hot machine of 2.9",
         2,
         {CookieStatus::Cache, CookieStatus::Cache, CookieStatus::None},
         "Ingame/machine/machine_fire",
         "Ingame/SideDish/cookie_frame_hot"},
        {"ice machine of 3",
         3,
         {CookieStatus::Cache, CookieStatus::Cache, CookieStatus::Cache},
         "Ingame/machine/machine_ice",
         "Ingame/SideDish/cookie_frame_ice"},
        {"no capacity upgrade",
         6,
         {CookieStatus::None, CookieStatus::None, CookieStatus::None},
         "Ingame/machine/machine_fire",
         "Ingame/SideDish/cookie_frame_hot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bakery b(c.machine);
        EXPECT_TRUE(b.machine->sceneObject()->activeSelf());
        EXPECT_EQ(b.machine->m_decoSprite->sprite(), c.face);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(b.Frame(i)->CookieStatus, c.frames[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(b.Frame(i)->m_frameSprite->sprite(), c.mould) << i;
            // A lock shows exactly on the moulds with status None. The machine without a capacity
            // upgrade is left out of this check.
            if (c.machine != 6) {
                EXPECT_EQ(b.Frame(i)->m_lockObject->activeSelf(),
                          c.frames[static_cast<size_t>(i)] == CookieStatus::None);
            }
        }
    }
}

// The same steps run on both elements: fruits 1 and 2 on machine 2 give cookie 41 after 1.5 s of
// baking, fruit 3 on machine 3 gives cookie 42 after 2 s.
TEST(CookieMachineObject, ADrinkPouredOnAMouldBakesTheMachinesCookieAndPlacesItUnderTheMould) {
    struct Case {
        const char* name;
        int machine;
        std::vector<int> fruit;
        float bakeSec;
        int cookie;
    };
    const std::vector<Case> cases = {
        {"hot machine bakes the drink's hot cookie", 2, {1, 2}, kHotBakeSec, 41},
        {"ice machine bakes the drink's ice cookie", 3, {3}, 2.0f, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bakery b(c.machine);
        b.Mix(c.fruit);
        // The middle mould is used on purpose: the cookie comes from pool index 0 but must appear
        // below mould 1, so a mix-up of the two indexes would show.
        b.scene.Drag(StationTestScene::kBlenderHome, CookieMachineTestScene::FrameAt(1));
        CookieFrameObject* frame = b.Frame(1);
        EXPECT_EQ(frame->CookieStatus, CookieStatus::Play);
        EXPECT_EQ(b.scene.Plays("effect/cookie_cooking"), 1);
        EXPECT_TRUE(frame->m_cookieHotParticleObject->activeSelf());

        // Not before the dough and the baking time are over.
        b.scene.RunFor(c.bakeSec + CookieMachineTestScene::kDoughSec - 0.1f);
        EXPECT_EQ(b.Cookie(0)->GetCommonStatus(), CommonStatus::Cache);
        b.scene.RunFor(0.2f);

        CookieObject* cookie = b.Cookie(0);
        EXPECT_EQ(cookie->GetCommonStatus(), CommonStatus::Valid);
        EXPECT_TRUE(cookie->sceneObject()->activeSelf());
        ExpectAt(*cookie->transform(), CookieMachineTestScene::ItemAt(1));
        EXPECT_EQ(cookie->m_sideDishUI->GetSideDishData()->id(), c.cookie);
        EXPECT_EQ(cookie->cookieFrameObject(), frame);
        // The picture keeps its own offset of 1 on top of the base order 215, so a placed cookie
        // draws at 216.
        EXPECT_EQ(cookie->m_sideDishUI->m_mainSprite->sortingOrder(), 215 + 1);
        EXPECT_EQ(b.scene.Plays("effect/cookie_finish"), 1);
        EXPECT_FALSE(frame->m_cookieHotParticleObject->activeSelf());
        // The mould waits for its cookie to be taken.
        EXPECT_EQ(frame->CookieStatus, CookieStatus::Play);
    }
}

// Whether a cookie can be placed is decided at the drop, not after baking. A refusal must cost
// nothing: the mould stays in Cache, no ready sound plays, and the blender keeps its drink.
TEST(CookieMachineObject, AMouldThatCannotPlaceACookieRefusesTheDrinkAndStaysFree) {
    struct Case {
        const char* name;
        int items;
        bool dropDishRows;
    };
    const std::vector<Case> cases = {
        {"no side-dish row for the cookie", 3, true},
        {"no pooled cookie", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bakery b(2, c.items);
        // Replaces the side-dish table with a single unrelated row after the machine is set up, so
        // the lookup of cookie 41 finds nothing at the drop.
        if (c.dropDishRows)
            b.scene.Load<SideDishTable>("ID\tName_ENG\tFileName\tSideDishType\n99\tOther\tother\tCookie\n");
        b.Mix({1, 2});
        // Remembered before the drag, to show a second later that the blender still holds the very
        // same drink.
        const DrinkData* drink = b.blender->CurrentDrinkData();
        b.scene.Drag(StationTestScene::kBlenderHome, CookieMachineTestScene::FrameAt(0));
        EXPECT_FALSE(b.blender->isDragEndSuccess);
        EXPECT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Cache);
        EXPECT_EQ(b.scene.Plays("effect/cookie_ready"), 0);
        b.scene.RunFor(1.0f);
        EXPECT_EQ(b.blender->CurrentDrinkData(), drink);
    }
}

TEST(CookieMachineObject, AMouldWhoseCookieRowIsGoneByTheEndOfBakingIsFreed) {
    Bakery b(2);
    b.Mix({1, 2});
    b.scene.Drag(StationTestScene::kBlenderHome, CookieMachineTestScene::FrameAt(0));
    ASSERT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Play);
    // The drop was accepted while the row still existed; the row disappears during baking. With no
    // cookie to place, the mould must go back to Cache, because no cookie would ever be taken from
    // it to free it.
    b.scene.Load<SideDishTable>("ID\tName_ENG\tFileName\tSideDishType\n99\tOther\tother\tCookie\n");
    b.scene.RunFor(kPourToDoughSec + kHotBakeSec);
    EXPECT_EQ(b.Cookie(0)->GetCommonStatus(), CommonStatus::Cache);
    EXPECT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Cache);
}

TEST(CookieMachineObject, AMouldIsRefusedWhenTheMouldsBakingBeforeItTakeEveryPooledCookie) {
    // Machine 3 has three open moulds but gets a single pooled cookie here, so the pool and not
    // the moulds sets the limit.
    Bakery b(3, 1);
    b.Mix({3});
    b.scene.Drag(StationTestScene::kBlenderHome, CookieMachineTestScene::FrameAt(0));
    ASSERT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Play);
    b.scene.RunFor(1.5f);
    b.Mix({3});
    // This drop comes 1.5 + 1.05 = 2.55 s after the first. Nobody has taken the cookie of mould 0,
    // so the only pooled cookie is still spoken for and mould 1 must refuse, although it is free
    // itself.
    b.scene.Drag(StationTestScene::kBlenderHome, CookieMachineTestScene::FrameAt(1));
    EXPECT_EQ(b.Frame(1)->CookieStatus, CookieStatus::Cache);
    EXPECT_FALSE(b.blender->isDragEndSuccess);
}

TEST(CookieMachineObject, ACookieHandedToTheGuestWhoOrderedItFreesItsMould) {
    Bakery b(2);
    auto guest = CookieMachineTestScene::AddGuest(41);
    b.Bake({1, 2}, 0, kHotBakeSec);
    CookieObject* cookie = b.Cookie(0);
    ASSERT_EQ(cookie->GetCommonStatus(), CommonStatus::Valid);

    // The drop does everything at once: the dish is complete, the cookie is hidden and back in the
    // pool, and its link to the mould is cleared as the mould becomes free.
    b.scene.Drag(CookieMachineTestScene::ItemAt(0), CookieMachineTestScene::kGuestAt);
    EXPECT_TRUE(cookie->isDragEndSuccess);
    EXPECT_EQ(guest.dish->Status, CommonStatus::Complete);
    EXPECT_EQ(b.scene.Plays("effect/success"), 1);
    EXPECT_EQ(b.scene.Plays("effect/fail"), 0);
    EXPECT_FALSE(cookie->sceneObject()->activeSelf());
    EXPECT_EQ(cookie->GetCommonStatus(), CommonStatus::Cache);
    EXPECT_EQ(cookie->cookieFrameObject(), nullptr);
    EXPECT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Cache);
}

TEST(CookieMachineObject, ARefusedCookiePlaysOneFailAndFliesHomeWithItsMouldBusy) {
    Bakery b(2);
    // Two guests under the drop, neither ordered this cookie.
    auto first = CookieMachineTestScene::AddGuest(42);
    // Guest colliders are 2 wide, so these cover x 0.5 to 2.5 and 0.8 to 2.8, and a drop at 1.5
    // hits both. Two refusals must still give one fail sound.
    auto second = CookieMachineTestScene::AddGuest(42, {}, {1.8f, 1.0f, 0});
    b.Bake({1, 2}, 0, kHotBakeSec);
    CookieObject* cookie = b.Cookie(0);

    b.scene.Drag(CookieMachineTestScene::ItemAt(0), CookieMachineTestScene::kGuestAt);
    EXPECT_FALSE(cookie->isDragEndSuccess);
    EXPECT_EQ(b.scene.Plays("effect/fail"), 1);
    // The cookie is in Move while it flies home and turns Valid again on arrival, 0.25 s later.
    EXPECT_EQ(cookie->GetCommonStatus(), CommonStatus::Move);
    b.scene.RunFor(CookieMachineTestScene::kItemFlightSec + 0.05f);
    EXPECT_EQ(cookie->GetCommonStatus(), CommonStatus::Valid);
    ExpectAt(*cookie->transform(), CookieMachineTestScene::ItemAt(0));
    EXPECT_EQ(cookie->m_sideDishUI->m_mainSprite->sortingOrder(), 215 + 1);
    // The cookie lies below its mould again, so the mould must not accept another drink yet.
    EXPECT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Play);
    EXPECT_EQ(first.dish->Status, CommonStatus::Play);
    EXPECT_EQ(second.dish->Status, CommonStatus::Play);
}

TEST(CookieMachineObject, ACookieInTheTrashPlaysOnlyTheTrashSoundAndFreesItsMouldEvenInATutorial) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "no tutorial");
        Bakery b(2);
        b.scene.AddTrash();
        // A guest who ordered something else stands over the trash too.
        auto other = CookieMachineTestScene::AddGuest(42, {}, {4.85f, -1.2f, 0});
        b.Bake({1, 2}, 0, kHotBakeSec);
        // The running step asks for a guest and no object is selected, yet the trash must still
        // take the cookie.
        if (tutorial) b.scene.PlayTutorial(kTutorialSteps, 2, nullptr);
        CookieObject* cookie = b.Cookie(0);

        b.scene.Drag(CookieMachineTestScene::ItemAt(0), CookieMachineTestScene::kTrash);
        EXPECT_TRUE(cookie->isDragEndSuccess);
        EXPECT_EQ(b.scene.Plays("effect/waste_icecream"), 1);
        EXPECT_EQ(b.scene.Plays("effect/fail"), 0);
        EXPECT_EQ(cookie->GetCommonStatus(), CommonStatus::Cache);
        EXPECT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Cache);
        EXPECT_EQ(other.dish->Status, CommonStatus::Play);
        b.scene.RunFor(1.5f);
        // Still one after 1.5 s, so a trashed cookie is booked as failed food exactly once.
        EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
    }
}

// Topping 20 is on the list of cookie 41 and topping 10 is not. A refused or null topping returns
// false and leaves the decorations unchanged.
TEST(CookieMachineObject, ACookieTakesOnlyTheToppingsItsSideDishAllowsOncePerPlace) {
    Bakery b(2);
    b.Bake({1, 2}, 0, kHotBakeSec);
    CookieObject* cookie = b.Cookie(0);
    const DecorationData* cream = DecorationTable::GetData(20);
    const DecorationData* straw = DecorationTable::GetData(10);

    EXPECT_FALSE(cookie->EqualsDeco(cream));
    EXPECT_FALSE(cookie->AddDeco(straw));
    EXPECT_TRUE(cookie->AddDeco(cream));
    EXPECT_TRUE(cookie->EqualsDeco(cream));
    EXPECT_EQ(cookie->m_sideDishUI->Decorations(), std::vector<const DecorationData*>{cream});
    EXPECT_FALSE(cookie->AddDeco(nullptr));
}

TEST(CookieMachineObject, AToppingDraggedFromItsBowlGoesOnTheCookieOnlyWhenAllowed) {
    struct Case {
        const char* name;
        int topping;
        bool taken;
    };
    const std::vector<Case> cases = {{"allowed topping", 20, true}, {"straw not allowed", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bakery b(2);
        DecorationBowlObject* bowl = b.scene.AddBowl();
        bowl->Show(DecorationTable::GetData(c.topping));
        b.Bake({1, 2}, 0, kHotBakeSec);
        CookieObject* cookie = b.Cookie(0);
        // Read before the drag, because the stock may drop only when the cookie takes the topping;
        // a refused one costs nothing.
        const int stock = CookieMachineTestScene::Stock(c.topping).Value();

        b.scene.Drag(CookieMachineTestScene::kBowlHome, CookieMachineTestScene::ItemAt(0));
        b.scene.RunFor(0.5f);
        EXPECT_EQ(cookie->m_sideDishUI->Decorations().size(), c.taken ? 1u : 0u);
        EXPECT_EQ(CookieMachineTestScene::Stock(c.topping).Value(), c.taken ? stock - 1 : stock);
    }
}

// Follows the tutorial through three stretches: step 3 moves to 4 when the cookie is placed, step
// 1 falls back to itself after a drop that does not count, and step 2 moves to 3 once the right
// guest is selected.
TEST(CookieMachineObject, TutorialStepsMoveOnAtPickUpAndPlacementAndBackAfterAMissedGuest) {
    Bakery b(2);
    auto guest = CookieMachineTestScene::AddGuest(41);
    GameUI* ui = GameUI::Instance();
    ui->m_touchAreaObject = platform::SceneObject::Create("TouchArea");
    b.Mix({1, 2});
    b.scene.PlayTutorial(kTutorialSteps, 3, b.Frame(0)->sceneObject());
    b.scene.Drag(StationTestScene::kBlenderHome, CookieMachineTestScene::FrameAt(0));
    ASSERT_EQ(b.Frame(0)->CookieStatus, CookieStatus::Play);
    // Touches are blocked from the pour until the cookie is placed, so the player cannot act while
    // the step waits for the bake.
    EXPECT_FALSE(ui->IsTouch());
    b.scene.RunFor(kPourToDoughSec + kHotBakeSec);
    // The cookie is placed: the (SideDish, DragEnd) step moves on and touches come back.
    EXPECT_EQ(CurrentStep(), 4);
    EXPECT_TRUE(ui->IsTouch());

    // (Cookie, DragStart) moves on at pick-up; the guest step only counts on the selected guest.
    b.scene.PlayTutorial(kTutorialSteps, 1, nullptr);
    // Picking the cookie up moves step 1 to 2. The guest did order this cookie but is not the
    // selected object, so the drop does not serve it and plays no fail sound; after the flight
    // home the tutorial is back at step 1 and the pick-up can be repeated.
    b.scene.Drag(CookieMachineTestScene::ItemAt(0), CookieMachineTestScene::kGuestAt);
    EXPECT_EQ(guest.dish->Status, CommonStatus::Play);
    EXPECT_EQ(b.scene.Plays("effect/fail"), 0);
    b.scene.RunFor(CookieMachineTestScene::kItemFlightSec + 0.05f);
    EXPECT_EQ(CurrentStep(), 1);

    // The step's guest is the selected object (the tutorial picks it when the step starts).
    b.scene.PlayTutorial(kTutorialSteps, 2, guest.guest->sceneObject());
    // The same drag as before, now with the guest selected, completes the dish and moves step 2 on
    // to 3.
    b.scene.Drag(CookieMachineTestScene::ItemAt(0), CookieMachineTestScene::kGuestAt);
    EXPECT_EQ(guest.dish->Status, CommonStatus::Complete);
    EXPECT_EQ(CurrentStep(), 3);
}

}  // namespace
}  // namespace Tollbrook
