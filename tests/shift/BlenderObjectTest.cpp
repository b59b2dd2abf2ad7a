/*
 * Checks a blender from its first fruit to the poured or discarded drink. Kitchen builds a scene
 * with the blender and its baskets; a test then mixes with Blending, drags the blender onto a cup,
 * cookie frame, trash or empty spot, and runs time forward until it is home. Results are read from
 * the blender's status and drink, the target, the sound counts and the stage records. A mix has to
 * finish before a drag can move the blender, so the order is mix, wait, drag, wait.
 */
#include "shift/stations/BlenderObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationTestScene.h"
#include "progression/StageRecordType.h"
#include "shift/stations/BlenderUI.h"
#include "shift_testing/CounterGuest.h"

namespace Tollbrook {
namespace {

using platform::Color;
using platform::Vector3;
using testing::CounterGuest;
using testing::StationTestScene;

constexpr float kGuestX = -1.3f;
// Covers a whole pour: the tilt, a 0.5 s pause, the flight home and 0.1 s of slack. The cup pour
// test spends the same total in two parts, with 0.05 s of slack in each.
constexpr float kPourEndAndHomeSec = StationTestScene::kTiltSec + 0.5f + StationTestScene::kFlightSec + 0.1f;

// Steps 1 (Blender, DragStart) -> 2 (GuestCup, DragEnd) -> 3 (SideDish, DragEnd) -> 4 (Blender, DragEnd).
constexpr std::string_view kTutorialSteps =
    "ID\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\tObjectIndex\t"
    "DescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n"
    "1\tDragStart\tDrink\tNone\t0\t2\tBlender\t0\tCenter\t\t0\t0\n"
    "2\tDragEnd\tDrink\tNone\t0\t3\tGuestCup\t0\tCenter\t\t0\t0\n"
    "3\tDragEnd\tDrink\tNone\t0\t4\tSideDish\t0\tCenter\t\t0\t0\n"
    "4\tDragEnd\tDrink\tNone\t0\t0\tBlender\t0\tCenter\t\t0\t0\n";

bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

void ExpectAt(const BlenderObject& blender, Vector3 at) {
    EXPECT_NEAR(blender.transform()->position().x, at.x, 1e-4f);
    EXPECT_NEAR(blender.transform()->position().y, at.y, 1e-4f);
}

// The scripted player's aim point of a counter cup: inside the guest's collider, nearest that cup.
Vector3 AimPoint(const OrderObject& cup) {
    return cup.transform()->position() + Vector3{0, 0.35f, 0};
}

int CurrentStep() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

// A blender and the four fruit baskets, shown.
struct Kitchen {
    StationTestScene scene;
    BlenderObject* blender;
    std::vector<BasketObject*> baskets;

    Kitchen() : blender(scene.AddBlender()) {
        for (int id = 1; id <= 5; ++id) {
            baskets.push_back(scene.AddBasket(id, {-5.1f + 0.8f * static_cast<float>(id - 1), -2.5f, 0}));
            // Basket 4 is made but not shown; the refusal test uses it as the fruit without a row.
            if (id != 4) baskets.back()->Show();
        }
        scene.Step();
    }
    // Ids start at 1 and the vector at 0. Id 0 would wrap to a huge index, so for "no basket" pass
    // nullptr to Blending instead.
    BasketObject* Basket(int id) { return baskets[static_cast<size_t>(id - 1)]; }
    // Fruit `id` goes in, mixed to the end.
    void Mix(int id) {
        ASSERT_TRUE(blender->Blending(Basket(id)));
        // Fruit 1 is still mixing at 0.35 s and done by 1.05 s. The drink must be Valid before
        // another fruit or a drag is accepted, so the wait belongs in this helper.
        scene.RunFor(1.05f);
        ASSERT_EQ(blender->GetCommonStatus(), CommonStatus::Valid);
    }
};

TEST(BlenderObject, AFruitMixesForItsMixingTimeAndTheBlenderThenHoldsTheDrink) {
    Kitchen k;
    BlenderObject* b = k.blender;
    ASSERT_TRUE(b->Blending(k.Basket(1)));

    // The drink is set as soon as mixing starts, so a non-null CurrentDrinkData does not mean
    // ready. The status tells: Use while mixing, Valid afterwards.
    EXPECT_EQ(b->CurrentDrinkData()->id(), 1);
    EXPECT_EQ(b->GetCommonStatus(), CommonStatus::Use);
    EXPECT_FALSE(b->m_growingSpriteHeight->sceneObject()->activeSelf());
    EXPECT_TRUE(b->m_blendingSprite->sceneObject()->activeSelf());
    EXPECT_TRUE(b->m_blendingTweenRoatation->enabled());
    EXPECT_TRUE(SameColor(b->m_blendingTweenColor->to(), b->CurrentDrinkData()->ColorBottom()));
    EXPECT_TRUE(b->m_dropFruitSprite->sceneObject()->activeSelf());
    EXPECT_EQ(b->m_dropFruitSprite->sprite(), "Ingame/Blender/drop_strawberry");
    EXPECT_EQ(k.scene.Plays("effect/mix_ing"), 1);

    // The falling fruit is a shorter effect than the mix: it is already hidden here while the
    // status is still Use.
    k.scene.RunFor(0.35f);
    EXPECT_FALSE(b->m_dropFruitSprite->sceneObject()->activeSelf());
    EXPECT_EQ(b->GetCommonStatus(), CommonStatus::Use);

    k.scene.RunFor(0.7f);
    EXPECT_EQ(k.scene.Plays("effect/mix_complete"), 1);
    EXPECT_EQ(b->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_FALSE(b->m_blendingSprite->sceneObject()->activeSelf());
    EXPECT_FALSE(b->m_blendingTweenRoatation->enabled());
    // Stopping the rotation is not enough: the angle must also return to zero, whatever it was
    // when the mix ended.
    EXPECT_NEAR(b->m_blendingTweenRoatation->transform()->localEulerAngles().z, 0, 1e-4f);
    EXPECT_TRUE(b->m_growingSpriteHeight->sceneObject()->activeSelf());
    EXPECT_NEAR(b->m_growingSpriteHeight->height(), b->m_growingSpriteHeight->MaxHeight, 1e-4f);
    EXPECT_TRUE(
        SameColor(b->m_growingSpriteHeight->m_topSpriteRenderer->color(), b->CurrentDrinkData()->ColorTop()));
    EXPECT_TRUE(b->m_completeParticle->isPlaying());
    EXPECT_FALSE(b->m_debugText->sceneObject()->activeSelf());
}

// Fruit 1 alone gives drink 1, and adding fruit 2 turns it into drink 3. Starting with fruit 2
// must reach the same row, so the lookup may not depend on the order of arrival.
TEST(BlenderObject, FruitAddedInEitherOrderMakesTheSameDrink) {
    for (const std::vector<int>& order : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
        SCOPED_TRACE(order.front());
        Kitchen k;
        k.Mix(order[0]);
        k.Mix(order[1]);
        EXPECT_EQ(k.blender->CurrentDrinkData()->id(), 3);
    }
}

TEST(BlenderObject, ARefusedFruitLeavesTheBlenderAsItWas) {
    struct Case {
        const char* name;
        int first;  // mixed before, 0 for none
        bool stillMixing;
        int material;  // 0: no basket
    };
    // The numbers are the fruit mixed before and the fruit then offered. In the fourth row fruit 1
    // meets itself: a repeated fruit is refused when no drink matches the pair.
    const std::vector<Case> cases = {
        {"no basket", 0, false, 0},
        {"fruit without a row", 0, false, 4},
        {"fruit that makes no drink", 0, false, 5},
        {"no drink for the fruit together", 1, false, 1},
        {"still mixing", 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        if (c.first) {
            ASSERT_TRUE(k.blender->Blending(k.Basket(c.first)));
            // Skipping the wait leaves the status at Use. In the fourth row the wait brings it to
            // Valid, so that refusal comes from the fruit and not from an unfinished mix.
            if (!c.stillMixing) k.scene.RunFor(1.05f);
        }
        const DrinkData* before = k.blender->CurrentDrinkData();
        const CommonStatus status = k.blender->GetCommonStatus();

        EXPECT_FALSE(k.blender->Blending(c.material ? k.Basket(c.material) : nullptr));
        EXPECT_EQ(k.blender->CurrentDrinkData(), before);
        EXPECT_EQ(k.blender->GetCommonStatus(), status);
    }
}

// Fruit 2 mixes in no time, yet completion comes from a frame and not from Blending itself: the
// status is Use on return and Valid one step later.
TEST(BlenderObject, AMixingTimeOfZeroIsReadyOnTheNextFrame) {
    Kitchen k;
    ASSERT_TRUE(k.blender->Blending(k.Basket(2)));
    EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Use);
    k.scene.Step();
    EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Valid);
}

TEST(BlenderObject, AMixingBlenderCannotBeDragged) {
    Kitchen k;
    CounterGuest g = CounterGuest::Build(kGuestX);
    // An open cup waits at the drop point, so the missing pour is due to the mixing and not to a
    // lack of target.
    CounterGuest::ShowCup(*g.cups[0], 1, {DrinkTable::GetData(1)});
    ASSERT_TRUE(k.blender->Blending(k.Basket(1)));

    k.scene.Drag(StationTestScene::kBlenderHome, AimPoint(*g.cups[0]));
    ExpectAt(*k.blender, StationTestScene::kBlenderHome);
    EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Use);
    EXPECT_EQ(k.scene.Plays("effect/pour_drink"), 0);
}

// A pour runs in stages: the layer is in the cup right after the drop, the drink is gone once the
// tilt ends, and the blender takes fruit again when it is home.
TEST(BlenderObject, AReadyBlenderPoursOneLayerIntoTheGuestsNearestOpenCupAndComesBackEmpty) {
    Kitchen k;
    CounterGuest g = CounterGuest::Build(kGuestX);
    // Both cups get the same order, so only the distance to the pointer decides between them.
    CounterGuest::ShowCup(*g.cups[0], 2, {DrinkTable::GetData(1), DrinkTable::GetData(2)});
    CounterGuest::ShowCup(*g.cups[1], 2, {DrinkTable::GetData(1), DrinkTable::GetData(2)});
    k.Mix(1);
    const DrinkData* drink = k.blender->CurrentDrinkData();

    k.scene.Drag(StationTestScene::kBlenderHome, AimPoint(*g.cups[1]));
    EXPECT_TRUE(k.blender->isDragEndSuccess);
    EXPECT_EQ(k.scene.Plays("effect/pour_drink"), 1);
    auto* poured = dynamic_cast<CupUI*>(g.cups[1]->GetSelectFoodUI());
    ASSERT_NE(poured, nullptr);
    EXPECT_EQ(poured->Drinks(), std::vector<const DrinkData*>{drink});
    EXPECT_TRUE(g.cups[0]->GetCurrentDrinks()->empty());
    ExpectAt(*k.blender, poured->PourTransform->position());
    EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Use);

    k.scene.RunFor(StationTestScene::kTiltSec + 0.05f);
    EXPECT_EQ(k.blender->CurrentDrinkData(), nullptr);
    EXPECT_FALSE(k.blender->m_growingSpriteHeight->sceneObject()->activeSelf());
    EXPECT_NEAR(k.blender->transform()->localEulerAngles().z, 0, 1e-4f);

    k.scene.RunFor(0.5f + StationTestScene::kFlightSec + 0.05f);
    ExpectAt(*k.blender, StationTestScene::kBlenderHome);
    EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_TRUE(k.blender->Blending(k.Basket(2)));
}

// Taking a drop and pouring are separate: a full cup takes the drop and the pour sound plays, yet
// no layer is added and the blender keeps its drink.
TEST(BlenderObject, ADropThatPoursNothingFliesHomeKeepingTheDrink) {
    struct Case {
        const char* name;
        int cupRow;   // 0: the guest has no open cup
        int drinks;   // already in the cup, or ordered for a cup view the holder lacks
        bool counts;  // the drop counts as taken
    };
    // A cupRow above 0 is both the row passed to ShowCup and the number of drinks ordered; 0 opens
    // no cup, and -1 also moves the drop away from the guest.
    const std::vector<Case> cases = {
        {"full cup", 1, 1, true},
        {"no open cup", 0, 0, false},
        {"the nearest cup shows no cup view", 3, 3, false},
        {"nothing under the pointer", -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        CounterGuest g = CounterGuest::Build(kGuestX);
        if (c.cupRow > 0) {
            std::vector<const DrinkData*> ordered(static_cast<size_t>(c.cupRow), DrinkTable::GetData(1));
            CounterGuest::ShowCup(*g.cups[0], c.cupRow, ordered);
            if (c.cupRow == 1) g.cups[0]->AddDrink(DrinkTable::GetData(2));
        }
        k.Mix(1);
        const DrinkData* drink = k.blender->CurrentDrinkData();

        const Vector3 to =
            c.cupRow < 0 ? StationTestScene::kNeutralPoint + Vector3{0, 1.5f, 0} : AimPoint(*g.cups[0]);
        k.scene.Drag(StationTestScene::kBlenderHome, to);
        EXPECT_EQ(k.blender->isDragEndSuccess, c.counts);
        EXPECT_EQ(k.scene.Plays("effect/pour_drink"), c.counts ? 1 : 0);
        // With nothing poured there is no tilt or pause: the status is Move at once, and
        // kFlightSec alone is enough to bring the blender home.
        EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Move);
        k.scene.RunFor(StationTestScene::kFlightSec + 0.05f);
        ExpectAt(*k.blender, StationTestScene::kBlenderHome);
        EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Valid);
        EXPECT_EQ(k.blender->CurrentDrinkData(), drink);
        if (c.cupRow == 1) {
            EXPECT_EQ(g.cups[0]->GetCurrentDrinks()->size(), 1u);
        }
    }
}

// The loss is recorded by the time the drop is done, while the blender is hidden. After the clean
// it reappears empty and in Move, and is Valid again only after the flight.
TEST(BlenderObject, TheTrashThrowsTheDrinkAwayAndTheBlenderComesBackEmpty) {
    Kitchen k;
    k.scene.AddTrash();
    k.Mix(1);

    k.scene.Drag(StationTestScene::kBlenderHome, {4.85f, -2.3f, 0});
    EXPECT_TRUE(k.blender->isDragEndSuccess);
    EXPECT_EQ(k.scene.Plays("effect/waste_basket"), 1);
    EXPECT_FALSE(k.blender->sceneObject()->activeSelf());
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);

    k.scene.RunFor(1.05f);
    EXPECT_TRUE(k.blender->sceneObject()->activeSelf());
    EXPECT_EQ(k.blender->CurrentDrinkData(), nullptr);
    EXPECT_FALSE(k.blender->m_growingSpriteHeight->sceneObject()->activeSelf());
    EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Move);
    k.scene.RunFor(StationTestScene::kFlightSec + 0.05f);
    ExpectAt(*k.blender, StationTestScene::kBlenderHome);
    EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Valid);
}

TEST(BlenderObject, DuringATutorialTheTrashDoesNotTakeTheBlender) {
    Kitchen k;
    k.scene.AddTrash();
    k.Mix(1);
    // Started after Mix, because a finished mix can itself move a tutorial on. Step 2 is therefore
    // still the current one when the drag begins.
    k.scene.PlayTutorial(kTutorialSteps, 2, nullptr);

    k.scene.Drag(StationTestScene::kBlenderHome, {4.85f, -2.3f, 0});
    EXPECT_FALSE(k.blender->isDragEndSuccess);
    EXPECT_EQ(k.scene.Plays("effect/waste_basket"), 0);
    k.scene.RunFor(StationTestScene::kFlightSec + 0.05f);
    EXPECT_EQ(k.blender->CurrentDrinkData()->id(), 1);
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 0);
}

// The clean outlasts the drop, so the blender can be destroyed in between. The delayed ending must
// then do nothing, and FailFood must stay at 1.
TEST(BlenderObject, ACleanEndingAfterTheBlenderIsGoneReachesNothing) {
    Kitchen k;
    k.scene.AddTrash();
    k.Mix(1);
    k.scene.Drag(StationTestScene::kBlenderHome, {4.85f, -2.3f, 0});
    platform::Destroy(k.blender->sceneObject());
    k.scene.Step();

    // The blender's object is destroyed by now, so k.blender must not be used below; the stage
    // record can still be read.
    k.scene.RunFor(1.05f);
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
}

// A frame takes the drink only when it is free, which is Cache, and the drink has a cookie for its
// machine. Fruits 1 and 2 make drink 3, which suits machine 2 but not machine 3.
TEST(BlenderObject, AFreeCookieFrameTakesADrinkThatMakesItsMachinesCookie) {
    struct Case {
        const char* name;
        int machine;  // 2 hot, 3 ice
        std::vector<int> fruit;
        CookieStatus frame;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"hot machine, drink with a hot cookie", 2, {1, 2}, CookieStatus::Cache, true},
        {"ice machine, drink without an ice cookie", 3, {1, 2}, CookieStatus::Cache, false},
        {"drink without cookies", 2, {1}, CookieStatus::Cache, false},
        {"busy frame", 2, {1, 2}, CookieStatus::Play, false},
        {"locked frame", 2, {1, 2}, CookieStatus::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        CookieFrameObject* frame = k.scene.AddCookieFrame(c.machine);
        frame->CookieStatus = c.frame;
        for (int fruit : c.fruit) k.Mix(fruit);
        const DrinkData* drink = k.blender->CurrentDrinkData();

        k.scene.Drag(StationTestScene::kBlenderHome, StationTestScene::kFrameHome);
        EXPECT_EQ(k.blender->isDragEndSuccess, c.taken);
        EXPECT_EQ(k.scene.Plays("effect/cookie_ready"), c.taken ? 1 : 0);
        // A refused frame keeps the status it had. In the busy row Play is expected either way, so
        // there the sound count is what shows the refusal.
        EXPECT_EQ(frame->CookieStatus, c.taken ? CookieStatus::Play : c.frame);
        if (c.taken) {
            EXPECT_EQ(frame->drinkData(), drink);
            ExpectAt(*k.blender, frame->PourTransform->position());
        }
        k.scene.RunFor(kPourEndAndHomeSec);
        ExpectAt(*k.blender, StationTestScene::kBlenderHome);
        EXPECT_EQ(k.blender->GetCommonStatus(), CommonStatus::Valid);
        EXPECT_EQ(k.blender->CurrentDrinkData(), c.taken ? nullptr : drink);
    }
}

// Drink and machine fit in both runs; only the object given to PlayTutorial differs. Touches are
// switched on beforehand, so that a taken drink can be seen to turn them off.
TEST(BlenderObject, InATutorialOnlyTheSelectedCookieFrameTakesTheDrinkAndTouchesStayOff) {
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "selected frame" : "another frame");
        Kitchen k;
        CookieFrameObject* frame = k.scene.AddCookieFrame(2);
        k.Mix(1);
        k.Mix(2);
        k.scene.PlayTutorial(kTutorialSteps, 3, selected ? frame->sceneObject() : nullptr);
        GameUI* ui = GameUI::Instance();
        ui->m_touchAreaObject = platform::SceneObject::Create("TouchArea");
        ui->SetTouchValid(true);

        k.scene.Drag(StationTestScene::kBlenderHome, StationTestScene::kFrameHome);
        EXPECT_EQ(frame->CookieStatus, selected ? CookieStatus::Play : CookieStatus::Cache);
        EXPECT_EQ(ui->IsTouch(), !selected);
        // The taken drink leaves the step at 3 as well, even after the pour has ended.
        k.scene.RunFor(kPourEndAndHomeSec);
        // A missed drop at the (SideDish, DragEnd) step goes back one step: none was passed here.
        EXPECT_EQ(CurrentStep(), 3);
    }
}

// Picking the blender up satisfies step 1 (Blender, DragStart) and moves on to 2. The step is
// still 2 right after the missed drop and is back at 1 once the flight is over.
TEST(BlenderObject, TutorialStepsMoveOnWhenPickedUpAndBackWhenADropIsMissed) {
    Kitchen k;
    k.Mix(1);
    k.scene.PlayTutorial(kTutorialSteps, 1, nullptr);

    k.scene.Drag(StationTestScene::kBlenderHome, StationTestScene::kNeutralPoint);
    EXPECT_EQ(CurrentStep(), 2);
    k.scene.RunFor(StationTestScene::kFlightSec + 0.05f);
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_EQ(k.blender->CurrentDrinkData()->id(), 1);
}

// Step 4 waits for (Blender, DragEnd), and a finished mix satisfies it without a drag. Its next id
// is 0, so the tutorial completes instead of going to a further step.
TEST(BlenderObject, MixingDoneAtABlenderDragEndStepMovesTheTutorialOnAndAllowsTouches) {
    Kitchen k;
    k.scene.PlayTutorial(kTutorialSteps, 4, nullptr);
    GameUI* ui = GameUI::Instance();
    ui->m_touchAreaObject = platform::SceneObject::Create("TouchArea");
    ui->SetTouchValid(false);

    ASSERT_TRUE(k.blender->Blending(k.Basket(1)));
    k.scene.RunFor(1.05f);
    EXPECT_EQ(TutorialManager::Instance()->TutorialStatus, TutorialStatus::Complete);
    EXPECT_TRUE(ui->IsTouch());
}

TEST(BlenderObject, SetVisibleSwitchesTheRoot) {
    Kitchen k;
    k.blender->SetVisible(false);
    EXPECT_FALSE(k.blender->sceneObject()->activeSelf());
    k.blender->SetVisible(true);
    EXPECT_TRUE(k.blender->sceneObject()->activeSelf());
}

TEST(BlenderUI, StartColoursTheIconLikeItsDrink) {
    StationTestScene scene;
    platform::SceneObject* obj = platform::SceneObject::Create("Icon");
    auto* icon = obj->AddComponent<BlenderUI>();
    icon->m_topSprite =
        platform::SceneObject::Create("Top", obj->transform())->AddComponent<platform::UISprite>();
    icon->m_bottomSprite =
        platform::SceneObject::Create("Bottom", obj->transform())->AddComponent<platform::UISprite>();
    // Set before the step, since Start runs during it and takes the colours from this drink.
    icon->DrinkID = 3;
    scene.Step();
    EXPECT_TRUE(SameColor(icon->m_topSprite->color(), DrinkTable::GetData(3)->ColorTop()));
    EXPECT_TRUE(SameColor(icon->m_bottomSprite->color(), DrinkTable::GetData(3)->ColorBottom()));
}

}  // namespace
}  // namespace Tollbrook
