#include "shift/stations/BasketObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationTestScene.h"
#include "progression/MaterialManager.h"
#include "shift/GameLayer.h"

namespace Tollbrook {
namespace {

using platform::Vector3;
using testing::StationTestScene;

constexpr float kPourAndHomeSec = StationTestScene::kTiltSec + 0.5f + StationTestScene::kFlightSec + 0.1f;

// Steps 1 (Material, DragStart) -> 2 (Blender, DragEnd) -> 3 (Blender, DragStart) -> 4 (SideDish, DragEnd).
constexpr std::string_view kTutorialSteps =
    "ID\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\tObjectIndex\t"
    "DescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n"
    "1\tDragStart\tDrink\tNone\t0\t2\tMaterial\t0\tCenter\t\t0\t0\n"
    "2\tDragEnd\tDrink\tNone\t0\t3\tBlender\t0\tCenter\t\t0\t0\n"
    "3\tDragStart\tDrink\tNone\t0\t4\tBlender\t0\tCenter\t\t0\t0\n"
    "4\tDragEnd\tDrink\tNone\t0\t0\tSideDish\t0\tCenter\t\t0\t0\n";

void ExpectAt(const BasketObject& basket, Vector3 at) {
    EXPECT_NEAR(basket.transform()->position().x, at.x, 1e-4f);
    EXPECT_NEAR(basket.transform()->position().y, at.y, 1e-4f);
}

int CurrentStep() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

TEST(BasketObject, ShowDrawsTheFillAndAnEmptyBasketWaitsForATap) {
    struct Case {
        int fill;
        const char* fruit;  // empty: the fruit sprite is hidden
        CommonStatus status;
        CommonStatus prompt;
    };
    const std::vector<Case> cases = {
        {8, "Ingame/Basket/strawberry_full", CommonStatus::Valid, CommonStatus::None},
        {5, "Ingame/Basket/strawberry_full", CommonStatus::Valid, CommonStatus::None},
        {4, "Ingame/Basket/strawberry_half", CommonStatus::Valid, CommonStatus::None},
        {1, "Ingame/Basket/strawberry_half", CommonStatus::Valid, CommonStatus::None},
        {0, "", CommonStatus::None, CommonStatus::Play},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        StationTestScene scene;
        StationTestScene::SetFill(1, c.fill);
        BasketObject* basket = scene.AddBasket(1);
        basket->Show();

        EXPECT_EQ(basket->m_backSprite->sprite(), "Ingame/Basket/basket_back_1");
        EXPECT_EQ(basket->m_frontSprite->sprite(), "Ingame/Basket/basket_front_1");
        EXPECT_EQ(basket->m_materialSprite->sceneObject()->activeSelf(), *c.fruit != '\0');
        if (*c.fruit) {
            EXPECT_EQ(basket->m_materialSprite->sprite(), c.fruit);
        }
        EXPECT_EQ(basket->GetCommonStatus(), c.status);
        EXPECT_EQ(basket->m_refillObject->Status, c.prompt);
        if (c.prompt == CommonStatus::Play) {
            EXPECT_TRUE(basket->m_refillObject->m_waitObject->activeSelf());
            EXPECT_FALSE(basket->m_refillObject->m_refillingObject->activeSelf());
            EXPECT_EQ(basket->m_refillObject->m_coverSprite->sprite(), "Ingame/Basket/basket_back_1");
        }
    }
}

TEST(BasketObject, HideSwitchesTheBasketAndItsCompanionOff) {
    StationTestScene scene;
    BasketObject* basket = scene.AddBasket(1);
    basket->Show();
    basket->Hide();
    EXPECT_FALSE(basket->sceneObject()->activeSelf());
    EXPECT_FALSE(basket->m_otherObject->activeSelf());
    basket->Show();
    EXPECT_TRUE(basket->sceneObject()->activeSelf());
    EXPECT_TRUE(basket->m_otherObject->activeSelf());
}

TEST(BasketObject, ATapRefillsFromTheStorehouseFirstAndChargesTheRestAtOnce) {
    struct Case {
        int stock;
        int64_t booked;
        int stockAfter;
    };
    // Basket of 8, 10 gold a fruit, refill time 2 s.
    const std::vector<Case> cases = {{5, -30, 0}, {20, 0, 12}, {0, -80, 0}, {8, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        StationTestScene scene;
        StationTestScene::SetFill(1, 0);
        MaterialManager::Instance()->Add(1, c.stock);
        BasketObject* basket = scene.AddBasket(1);
        basket->Show();
        scene.Step();

        scene.Tap(StationTestScene::kBasketHome);
        EXPECT_EQ(StationTestScene::RefillGold(), c.booked);
        EXPECT_EQ(StageRecordManager::Instance()->StageGold(), c.booked);
        EXPECT_EQ(basket->m_refillObject->Status, CommonStatus::Use);
        EXPECT_TRUE(basket->m_refillObject->m_refillingObject->activeSelf());
        EXPECT_FALSE(basket->m_refillObject->m_waitObject->activeSelf());
        EXPECT_EQ(scene.Plays("effect/item_purchase"), 1);

        scene.RunFor(1.9f);
        EXPECT_EQ(StationTestScene::Fill(1), 0);
        EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::None);

        scene.RunFor(0.2f);
        EXPECT_EQ(StationTestScene::Fill(1), 8);
        EXPECT_EQ(MaterialManager::Instance()->GetValue(1), c.stockAfter);
        EXPECT_EQ(StationTestScene::RefillGold(), c.booked);
        EXPECT_EQ(basket->m_refillObject->Status, CommonStatus::None);
        EXPECT_FALSE(basket->m_refillObject->sceneObject()->activeSelf());
        EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Valid);
        EXPECT_EQ(basket->m_materialSprite->sprite(), "Ingame/Basket/strawberry_full");
        EXPECT_EQ(scene.Plays("effect/refill"), 1);
    }
}

TEST(BasketObject, ATapThatCannotStartARefillDoesNothing) {
    struct Case {
        const char* name;
        int material;
        int fill;
        int taps;  // a second tap lands during the wait
    };
    const std::vector<Case> cases = {
        {"basket not empty", 1, 3, 1},
        {"already refilling", 1, 0, 2},
        {"fruit without a refill-time upgrade", 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationTestScene scene;
        StationTestScene::SetFill(c.material, c.fill);
        BasketObject* basket = scene.AddBasket(c.material);
        basket->Show();
        scene.Step();
        for (int i = 0; i < c.taps; ++i) scene.Tap(StationTestScene::kBasketHome);

        // One charge for the refill that did start, none otherwise.
        const bool started = c.taps == 2;
        EXPECT_EQ(StationTestScene::RefillGold(), started ? -80 : 0);
        EXPECT_EQ(scene.Plays("effect/item_purchase"), started ? 1 : 0);
        scene.RunFor(2.5f);
        EXPECT_EQ(StationTestScene::Fill(c.material), started ? 8 : c.fill);
        EXPECT_EQ(StationTestScene::RefillGold(), started ? -80 : 0);
    }
}

TEST(BasketObject, AFruitDraggedIntoABlenderIsTakenPouredAndTheBasketFliesHome) {
    StationTestScene scene;
    BasketObject* basket = scene.AddBasket(1);
    BlenderObject* blender = scene.AddBlender();
    basket->Show();
    scene.Step();

    scene.Drag(StationTestScene::kBasketHome, StationTestScene::kBlenderHome);
    EXPECT_TRUE(basket->isDragEndSuccess);
    EXPECT_EQ(StationTestScene::Fill(1), 7);
    ASSERT_NE(blender->CurrentDrinkData(), nullptr);
    EXPECT_EQ(blender->CurrentDrinkData()->id(), 1);
    // At the blender's pour point, tilting, busy, drawn above everything.
    ExpectAt(*basket, blender->BasketPourTransform->position());
    EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Use);
    EXPECT_EQ(basket->m_backSprite->sortingOrder(), 1100);
    EXPECT_FALSE(basket->m_shadowObject->activeSelf());

    scene.RunFor(kPourAndHomeSec);
    ExpectAt(*basket, StationTestScene::kBasketHome);
    EXPECT_NEAR(basket->transform()->localEulerAngles().z, 0, 1e-4f);
    EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_EQ(basket->m_backSprite->sortingOrder(), 100);
    EXPECT_EQ(basket->m_frontSprite->sortingOrder(), 102);
    EXPECT_TRUE(basket->m_shadowObject->activeSelf());
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
}

TEST(BasketObject, TheLastFruitMakesTheBasketUndraggableAtOnceAndItsPromptShowsOnceHome) {
    StationTestScene scene;
    StationTestScene::SetFill(1, 1);
    BasketObject* basket = scene.AddBasket(1);
    BlenderObject* blender = scene.AddBlender();
    basket->Show();
    scene.Step();

    scene.Drag(StationTestScene::kBasketHome, StationTestScene::kBlenderHome);
    EXPECT_EQ(StationTestScene::Fill(1), 0);
    EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::None);
    EXPECT_FALSE(basket->m_materialSprite->sceneObject()->activeSelf());
    EXPECT_EQ(basket->m_refillObject->Status, CommonStatus::None);

    scene.RunFor(kPourAndHomeSec);
    ExpectAt(*basket, StationTestScene::kBasketHome);
    EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::None);
    EXPECT_EQ(basket->m_refillObject->Status, CommonStatus::Play);

    // Mixing is over; an empty basket cannot be picked up.
    scene.RunFor(1.0f);
    scene.Drag(StationTestScene::kBasketHome, StationTestScene::kBlenderHome);
    ExpectAt(*basket, StationTestScene::kBasketHome);
    EXPECT_EQ(blender->CurrentDrinkData()->id(), 1);
    EXPECT_EQ(blender->GetCommonStatus(), CommonStatus::Valid);
}

TEST(BasketObject, AFruitTheBlenderRefusesStaysInTheBasketWhichFliesHome) {
    struct Case {
        const char* name;
        int first;   // 0: the blender is empty
        float wait;  // after the first fruit
        int material;
    };
    const std::vector<Case> cases = {
        {"fruit that makes no drink", 0, 0, 5},
        {"blender still mixing", 1, 0.2f, 2},
        {"no drink for the fruit together", 1, 1.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationTestScene scene;
        BlenderObject* blender = scene.AddBlender();
        BasketObject* first = c.first ? scene.AddBasket(c.first, {-4.3f, -2.5f, 0}) : nullptr;
        BasketObject* basket = scene.AddBasket(c.material);
        if (first) first->Show();
        basket->Show();
        scene.Step();
        if (first) {
            scene.Drag({-4.3f, -2.5f, 0}, StationTestScene::kBlenderHome);
            scene.RunFor(c.wait);
        }
        const DrinkData* before = blender->CurrentDrinkData();
        const int fill = StationTestScene::Fill(c.material);

        scene.Drag(StationTestScene::kBasketHome, StationTestScene::kBlenderHome);
        // A blender takes the drop even when it refuses the fruit.
        EXPECT_TRUE(basket->isDragEndSuccess);
        EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Move);
        EXPECT_EQ(StationTestScene::Fill(c.material), fill);
        EXPECT_EQ(blender->CurrentDrinkData(), before);
        scene.RunFor(StationTestScene::kFlightSec + 0.1f);
        ExpectAt(*basket, StationTestScene::kBasketHome);
        EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Valid);
    }
}

TEST(BasketObject, OnlyASkewerFruitGoesOnAFreeSkewerFrame) {
    struct Case {
        const char* name;
        int material;
        CookieStatus frame;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"skewer fruit, free frame", 3, CookieStatus::Cache, true},
        {"fruit without a skewer", 1, CookieStatus::Cache, false},
        {"busy frame", 3, CookieStatus::Play, false},
        {"locked frame", 3, CookieStatus::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationTestScene scene;
        TanghuruFrameObject* frame = scene.AddSkewerFrame();
        frame->CookieStatus = c.frame;
        BasketObject* basket = scene.AddBasket(c.material);
        basket->Show();
        scene.Step();

        scene.Drag(StationTestScene::kBasketHome, StationTestScene::kFrameHome);
        EXPECT_EQ(basket->isDragEndSuccess, c.taken);
        EXPECT_EQ(StationTestScene::Fill(c.material), c.taken ? 7 : 8);
        EXPECT_EQ(scene.Plays("effect/tanghulu_ready"), c.taken ? 1 : 0);
        EXPECT_EQ(frame->CookieStatus, c.taken ? CookieStatus::Play : c.frame);
        if (c.taken) {
            EXPECT_EQ(frame->selectBasketObject(), basket);
            ExpectAt(*basket, frame->PourTransform->position());
        }
        scene.RunFor(kPourAndHomeSec);
        ExpectAt(*basket, StationTestScene::kBasketHome);
        EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Valid);
    }
}

TEST(BasketObject, ABlenderFirstInHitOrderTakesTheDropEvenWhenItRefusesTheFruit) {
    StationTestScene scene;
    BlenderObject* blender = scene.AddBlender();
    // A free skewer frame over the blender, after it in hit order.
    TanghuruFrameObject* frame = scene.AddSkewerFrame(StationTestScene::kBlenderHome);
    BasketObject* strawberry = scene.AddBasket(1, {-4.3f, -2.5f, 0});
    BasketObject* kiwi = scene.AddBasket(3);
    strawberry->Show();
    kiwi->Show();
    scene.Step();
    scene.Drag({-4.3f, -2.5f, 0}, StationTestScene::kBlenderHome);
    ASSERT_EQ(blender->GetCommonStatus(), CommonStatus::Use);

    scene.Drag(StationTestScene::kBasketHome, StationTestScene::kBlenderHome);
    EXPECT_EQ(frame->CookieStatus, CookieStatus::Cache);
    EXPECT_EQ(StationTestScene::Fill(3), 8);
    EXPECT_EQ(kiwi->GetCommonStatus(), CommonStatus::Move);
}

TEST(BasketObject, InATutorialOnlyTheSelectedBlenderTakesTheFruitAndPickingUpAdvances) {
    StationTestScene scene;
    BlenderObject* selected = scene.AddBlender();
    BasketObject* basket = scene.AddBasket(1);
    scene.PlayTutorial(kTutorialSteps, 1, selected->sceneObject());
    GameUI* ui = GameUI::Instance();
    ui->m_touchAreaObject = platform::SceneObject::Create("TouchArea");
    ui->SetTouchValid(true);
    TutorialGameManger* overlay = TutorialGameManger::Instance();
    overlay->m_stencilTrans = platform::SceneObject::Create("Stencil")->transform();
    overlay->m_speechObject = platform::SceneObject::Create("Speech");
    basket->Show();
    scene.Step();

    scene.Drag(StationTestScene::kBasketHome, StationTestScene::kBlenderHome);
    EXPECT_EQ(StationTestScene::Fill(1), 7);
    EXPECT_TRUE(basket->isDragEndSuccess);
    ASSERT_NE(selected->CurrentDrinkData(), nullptr);
    // Picked up at step 1, so the drop came at the (Blender, DragEnd) step: overlay off, touches blocked.
    EXPECT_EQ(CurrentStep(), 2);
    EXPECT_FALSE(overlay->m_stencilTrans->sceneObject()->activeSelf());
    EXPECT_FALSE(overlay->m_speechObject->activeSelf());
    EXPECT_FALSE(ui->IsTouch());

    scene.RunFor(kPourAndHomeSec);
    EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Valid);
    // Mixing done (1 s): the blender's step moves on and touches come back.
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_TRUE(ui->IsTouch());
}

TEST(BasketObject, InATutorialADropOnAnotherBlenderSendsTheBasketHomeAndTheTutorialBack) {
    StationTestScene scene;
    BlenderObject* selected = scene.AddBlender({-0.6f, -2.4f, 0});
    BlenderObject* other = scene.AddBlender();
    BasketObject* basket = scene.AddBasket(1);
    scene.PlayTutorial(kTutorialSteps, 1, selected->sceneObject());
    basket->Show();
    scene.Step();

    scene.Drag(StationTestScene::kBasketHome, StationTestScene::kBlenderHome);
    EXPECT_FALSE(basket->isDragEndSuccess);
    EXPECT_EQ(other->CurrentDrinkData(), nullptr);
    EXPECT_EQ(StationTestScene::Fill(1), 8);
    EXPECT_EQ(CurrentStep(), 2);

    scene.RunFor(StationTestScene::kFlightSec + 0.1f);
    ExpectAt(*basket, StationTestScene::kBasketHome);
    EXPECT_EQ(CurrentStep(), 1);
}

TEST(BasketObject, ATutorialShiftRefillsAnEmptyBasketHalfASecondAfterShowWithoutATap) {
    struct Case {
        bool tutorial;
        int stock;
        int64_t booked;
        int fill;
    };
    const std::vector<Case> cases = {{true, 3, -50, 8}, {true, 10, 0, 8}, {false, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "normal shift");
        StationTestScene scene;
        StationTestScene::SetFill(1, 0);
        MaterialManager::Instance()->Add(1, c.stock);
        BasketObject* basket = scene.AddBasket(1);
        if (c.tutorial) scene.PlayTutorial(kTutorialSteps, 1, nullptr);
        basket->Show();

        scene.RunFor(0.4f);
        EXPECT_EQ(StationTestScene::Fill(1), 0);
        scene.RunFor(0.2f);
        EXPECT_EQ(StationTestScene::Fill(1), c.fill);
        EXPECT_EQ(StationTestScene::RefillGold(), c.booked);
        EXPECT_EQ(basket->m_refillObject->Status, c.tutorial ? CommonStatus::None : CommonStatus::Play);
        EXPECT_EQ(basket->GetCommonStatus(), c.tutorial ? CommonStatus::Valid : CommonStatus::None);
    }
}

TEST(BasketObject, TheEndOfTheDayCompletesARefillStillWaitingBeforeTheDayIsCommitted) {
    StationTestScene scene;
    StationTestScene::SetFill(1, 0);
    MaterialManager::Instance()->Add(1, 5);
    BasketObject* basket = scene.AddBasket(1);
    basket->Show();
    platform::SceneObject* game = platform::SceneObject::Create("Game");
    game->SetActive(false);
    GameLayer* layer = game->AddComponent<GameLayer>();
    layer->m_basketObjects.emplace_back(basket);
    QBUser::Scene = Scene::Game;
    scene.Step();
    scene.Tap(StationTestScene::kBasketHome);
    scene.RunFor(1.0f);
    ASSERT_EQ(basket->m_refillObject->Status, CommonStatus::Use);

    layer->EndOfDay();
    EXPECT_EQ(StationTestScene::Fill(1), 8);
    EXPECT_EQ(MaterialManager::Instance()->GetValue(1), 0);
    EXPECT_EQ(basket->m_refillObject->Status, CommonStatus::None);

    // Settled once: the wait it replaced neither fills nor charges again.
    scene.RunFor(2.0f);
    EXPECT_EQ(StationTestScene::RefillGold(), -30);
    EXPECT_EQ(scene.Plays("effect/refill"), 1);
}

TEST(BasketObject, ARecordOutlivingItsBasketReachesOnlyTheBasketShownSince) {
    StationTestScene scene;
    BasketObject* gone = scene.AddBasket(1);
    gone->Show();
    platform::Destroy(gone->sceneObject());
    scene.Step();

    // The record lives on with the process; changes now must not reach the destroyed basket.
    StationTestScene::SetFill(1, 3);
    BasketObject* next = scene.AddBasket(1);
    next->Show();
    EXPECT_EQ(next->GetCommonStatus(), CommonStatus::Valid);
    StationTestScene::SetFill(1, 0);
    EXPECT_EQ(next->GetCommonStatus(), CommonStatus::None);
    EXPECT_FALSE(next->m_materialSprite->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Tollbrook
