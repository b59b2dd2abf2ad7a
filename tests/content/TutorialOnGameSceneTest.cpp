// The shift tutorial on the shipped "Game" scene and the sample "Tutorials" rows: the first stage's
// steps played by hand with real taps and drags.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Vector.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/DrinkData.h"
#include "progression/tables/RecipeData.h"
#include "progression/tables/StageData.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TutorialData.h"
#include "progression/tables/TutorialTable.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/OrderObject.h"
#include "shift/OrderSheetObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "shift/stations/TanghuruMachineObject.h"
#include "widgets/CommonStatus.h"
#include "widgets/vyDragScriptUpdate.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook {
namespace {

using platform::Vector3;

// A spot on no station, guest or button.
constexpr Vector3 kNeutral = {0, 1.0f, 0};

// Gives 0 when no step is current, so tests can compare ids without a null check.
int CurrentId() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

// A step of the tests' own, pointing at one object.
TutorialData Step(std::string_view objectType, int index, std::string_view type = "DragEnd") {
    // The row is built as JSON text and read through TutorialData's own constructor. For example,
    // Step("Blender", 2) gives ObjectType "Blender" and ObjectIndex 2 with type "DragEnd". The
    // arguments are pasted in unescaped, so they must not contain quotes. These rows are only
    // handed to GetObjectTransform and never become the current step.
    const std::string json = "{\"ID\":1,\"TutorialType\":\"" + std::string(type) +
                             "\",\"FoodType\":\"None\",\"TutorialEvent\":\"None\",\"ObjectType\":\"" +
                             std::string(objectType) + "\",\"ObjectIndex\":" + std::to_string(index) +
                             ",\"DescPositionType\":\"Center\"}";
    return TutorialData(JSONObject(json));
}

// A new player's first stage, its tutorial armed as the lobby arms it.
class TutorialOnGameSceneTest : public ::testing::Test {
protected:
    // The town and stage are set before the tutorial, because the tutorial's id is read from the
    // stage. A test that wants another stage or step overrides them before it calls Start.
    TutorialOnGameSceneTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        Reset();
        PrepareGame(t.app().world());
        QBUser::EnterTown = TownManager::Instance()->Get(1);
        QBUser::EnterStageData = StageTable::GetData(1);
        TutorialManager* tutorial = TutorialManager::Instance();
        tutorial->SetTutorial(TutorialTable::GetData(QBUser::EnterStageData->TutorialID()));
    }
    ~TutorialOnGameSceneTest() override { Reset(); }

    static void Reset() {
        platform::ProcessState::ResetAll();
        // The drag script is a static too and is cleared here, so a drag chosen in one test can't
        // carry over into the next.
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    // Kept out of the constructor so that a test can change the stage or the tutorial before the
    // scene loads. It fills `layer`, `overlay` and `guest`, which are null until then.
    void Start() {
        t.app().Start(Layouts::kGameScene);
        t.Step();
        layer = GameLayer::Instance();
        ASSERT_NE(layer, nullptr);
        overlay = TutorialGameManger::Instance();
        // The first guest is the one the tutorial serves; the others stay away while it plays.
        guest = layer->m_orderManager->m_guests[0].get();
    }

    template <class Done>
    bool RunUntil(Done done, float seconds) {
        // The condition is tested before each frame, so nothing is stepped if it already holds; 5
        // seconds allow at most 300 frames. It is evaluated once more for the return value, so it
        // must be free of side effects.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) t.Step();
        return done();
    }

    // The guest has ordered and the start popup has gone, so presses reach the scene.
    void UntilOrdered() {
        // Both conditions are needed: the sheet may be out while a popup still covers the scene
        // and takes the presses.
        ASSERT_TRUE(RunUntil(
            [&] {
                return guest->m_orderSheetObject->sceneObject()->activeSelf() &&
                       PopupUI::popupStack().empty();
            },
            5));
    }

    // Two frames follow the tap so that its effect on the tutorial is in place when the caller
    // reads the current step.
    void TapAt(Vector3 world) {
        t.TapWorld(world);
        t.Step(2);
    }

    Vector3 Stencil() const { return overlay->m_stencilTrans->position(); }
    bool StencilShown() const { return overlay->m_stencilTrans->sceneObject()->activeSelf(); }
    BasketObject& Basket0() const { return *layer->m_basketObjects[0]; }
    BlenderObject& Blender0() const { return *layer->m_blenderObjects[0]; }
    // May be null when the guest has no active cup to hand, so tests assert on it before the first
    // use.
    OrderObject* Cup() const { return guest->GetActivePickUpOrderObject(0); }

    void ClosePopupStep(int step, PopupType kind, int next);

    // Steps 101 to 103: the order read, the fruit dropped into the selected blender.
    void ToTheMix() {
        UntilOrdered();
        // Step 101 only has to be read, so a tap on an empty spot moves it on.
        TapAt(kNeutral);
        ASSERT_EQ(CurrentId(), 102);
        // From the first basket to the first blender, the same two objects the guiding hand of
        // step 102 points at.
        t.DragWorld(Basket0().cacheTransform()->position(), Blender0().cacheTransform()->position());
        t.Step();
        ASSERT_EQ(CurrentId(), 103);
    }

    platform::TestApplication t;
    // These three point at objects of the scene that Start loaded and don't own them. Once another
    // scene is loaded they must not be used until Start has run again.
    GameLayer* layer = nullptr;
    TutorialGameManger* overlay = nullptr;
    GuestObject* guest = nullptr;
};

TEST_F(TutorialOnGameSceneTest, TheOverlayHasEveryPartAndStartsHidden) {
    Start();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->m_stencilObject && overlay->m_stencilTrans && overlay->m_stencilLeftTrans &&
                overlay->m_stencilRightTrans && overlay->m_stencilCenterObject &&
                overlay->m_stencilEffectObjcet);
    EXPECT_TRUE(overlay->m_speechObject && overlay->m_speechTrans && overlay->m_speechLabel &&
                overlay->m_speechSkeleton && overlay->m_speechNextObject);
    EXPECT_TRUE(overlay->m_guideObject && overlay->m_guideTweenTransform);
    ASSERT_EQ(overlay->m_speechPositionTrans.size(), 3u);
    // The three places for the speech box in order: the middle, 190 above it and 190 below it.
    const float heights[] = {0, 190, -190};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(overlay->m_speechPositionTrans[i]->localPosition().y, heights[i]);
    EXPECT_FALSE(overlay->m_guideObject->activeSelf());
}

TEST_F(TutorialOnGameSceneTest, TheTutorialGuestOrdersTheFixedItemAndTheStencilOpensOverTheSheet) {
    Start();
    ASSERT_EQ(guest->Status, CommonStatus::Play);
    const std::shared_ptr<Recipe> item = guest->recipes()->Get(0);
    ASSERT_NE(item, nullptr);
    // The tutorial row dictates the order: its recipe id must be the guest's, with as many drinks
    // as that recipe lists and the same one first.
    const TutorialData* step = TutorialTable::GetData(101);
    EXPECT_EQ(item->RecipeData()->id(), step->RecipeID());
    ASSERT_EQ(item->Drinks.size(), item->RecipeData()->DrinkIDs()->size());
    EXPECT_EQ(item->Drinks[0]->id(), item->RecipeData()->DrinkIDs()->front());
    // Touches are held off until the guest has ordered, and the check after UntilOrdered finds
    // them on again.
    EXPECT_FALSE(GameUI::Instance()->IsTouch());

    UntilOrdered();
    EXPECT_TRUE(GameUI::Instance()->IsTouch());
    // The shift's clock stands still during the tutorial and starts only once the tutorial is
    // complete.
    EXPECT_FALSE(GameUI::Instance()->m_timer->isPlay());
    ASSERT_TRUE(StencilShown());
    const Vector3 sheet = guest->GetFirstSheetOrderObject()->sceneObject()->transform()->position();
    // The stencil's local position is the sheet's world position times 100, cut to whole units,
    // with 25 added to y. A sheet at (1.234, 0.5) puts the stencil at x = 123 and y = 75.
    EXPECT_NEAR(overlay->m_stencilTrans->localPosition().x, std::trunc(sheet.x * 100.0f), 1.0f);
    EXPECT_NEAR(overlay->m_stencilTrans->localPosition().y, std::trunc(sheet.y * 100.0f + 25.0f), 1.0f);
    EXPECT_EQ(overlay->m_speechLabel->text(), step->descript());
    // This step is moved on by a tap, so the mark for going on is shown; the drag step that
    // follows hides it.
    EXPECT_TRUE(overlay->m_speechNextObject->activeSelf());
    EXPECT_NEAR(overlay->m_speechTrans->localPosition().y, -190.0f, 0.01f);

    // Nobody else comes while the tutorial plays.
    t.Step(600);
    // Starts at 1 to skip the tutorial's own guest. The 600 frames before it are 10 s, during
    // which the others must all stay in Cache.
    for (size_t i = 1; i < layer->m_orderManager->m_guests.size(); ++i)
        EXPECT_EQ(layer->m_orderManager->m_guests[i]->Status, CommonStatus::Cache);
}

TEST_F(TutorialOnGameSceneTest, AFillDrinkOrderComesWithItsCupAlreadyPoured) {
    // The straw lesson: the guest's cup holds its drink, so only the straw is left to add.
    const TutorialData* step = TutorialTable::GetData(201);
    // The test depends on this flag in the content, so a changed row fails here and not at a less
    // obvious place below.
    ASSERT_TRUE(step->FillDrink());
    QBUser::EnterStageData = StageTable::GetData(2);
    // Replaces the step armed by the constructor. It has to be done before Start, since the
    // guest's order and cup are prepared from it.
    TutorialManager::Instance()->SetTutorial(step);
    Start();
    UntilOrdered();
    ASSERT_NE(Cup(), nullptr);
    const std::vector<const DrinkData*>* poured = Cup()->GetCurrentDrinks();
    ASSERT_NE(poured, nullptr);
    const std::shared_ptr<Recipe> item = guest->recipes()->Get(0);
    ASSERT_EQ(poured->size(), item->Drinks.size());
    // Compares pointers, so each poured drink must be the very same table row as in the order, in
    // the same sequence.
    for (size_t i = 0; i < poured->size(); ++i) EXPECT_EQ((*poured)[i], item->Drinks[i]);
    // Not served yet: the straw is missing.
    t.Step(120);
    EXPECT_EQ(guest->Status, CommonStatus::Play);
    EXPECT_EQ(CurrentId(), 201);
}

TEST_F(TutorialOnGameSceneTest, ATapMovesATouchStepOnAndTheDragStepPointsTheHandAtItsTarget) {
    Start();
    UntilOrdered();
    TapAt(kNeutral);
    ASSERT_EQ(CurrentId(), 102);
    // The selected object is what the step accepts as its source, here the basket the stencil lies
    // over.
    EXPECT_EQ(TutorialManager::Instance()->SelectObject.get(), Basket0().sceneObject());
    ASSERT_TRUE(StencilShown());
    EXPECT_NEAR(Stencil().x, Basket0().cacheTransform()->position().x, 0.01f);
    EXPECT_FALSE(overlay->m_speechNextObject->activeSelf());
    ASSERT_TRUE(overlay->m_guideObject->activeSelf());
    // The hand moves from the basket to the blender, so the target shown is the one the drag has
    // to reach.
    EXPECT_EQ(overlay->m_guideTweenTransform->from().get(), Basket0().cacheTransform());
    EXPECT_EQ(overlay->m_guideTweenTransform->to().get(), Blender0().cacheTransform());

    // A step that waits for an action ignores taps.
    TapAt(kNeutral);
    EXPECT_EQ(CurrentId(), 102);
}

TEST_F(TutorialOnGameSceneTest, TheFirstStageIsTaughtToTheEndAndTheShiftThenRuns) {
    Start();
    ToTheMix();
    // While the blender mixes there is nothing for the player to do, so the stencil and the hand
    // are both gone.
    EXPECT_FALSE(StencilShown());
    EXPECT_FALSE(overlay->m_guideObject->activeSelf());
    // The blender mixes with touches held off, then its pick-up is taught.
    EXPECT_FALSE(GameUI::Instance()->IsTouch());
    // No input is given here: the step changes by itself once the mix is done, within 10 s.
    ASSERT_TRUE(RunUntil([] { return CurrentId() == 104; }, 10));
    EXPECT_TRUE(GameUI::Instance()->IsTouch());
    ASSERT_NE(Cup(), nullptr);
    EXPECT_EQ(overlay->m_guideTweenTransform->to().get(), Cup()->sceneObject()->transform());

    // The drop point lies 0.35 above the cup's own position.
    t.DragWorld(Blender0().cacheTransform()->position(),
                Cup()->sceneObject()->transform()->position() + Vector3{0, 0.35f, 0});
    // The step read next is 106; nothing is checked about an id in between.
    ASSERT_TRUE(RunUntil([] { return CurrentId() == 106; }, 5));
    EXPECT_EQ(TutorialManager::Instance()->SelectObject.get(), guest->sceneObject());
    // The tap below is meant to collect the reward, so it waits until the guest has one to give.
    ASSERT_TRUE(RunUntil([&] { return guest->Status == CommonStatus::ValidReward; }, 3));

    TapAt(guest->sceneObject()->transform()->position());
    ASSERT_EQ(CurrentId(), 107);
    // The closing words cover the whole scene.
    EXPECT_FALSE(overlay->m_stencilCenterObject->activeSelf());
    EXPECT_FLOAT_EQ(overlay->m_stencilLeftTrans->localPosition().x, 0.0f);

    // There is no step after 107, so this tap ends the tutorial: the status becomes Complete and
    // the current step null.
    TapAt(kNeutral);
    EXPECT_EQ(TutorialManager::Instance()->TutorialStatus, TutorialStatus::Complete);
    EXPECT_EQ(TutorialManager::Instance()->CurrentTutorialData(), nullptr);
    EXPECT_FALSE(overlay->m_speechObject->activeSelf());
    EXPECT_TRUE(GameUI::Instance()->m_timer->isPlay());
    // The pause answers again, and guests arrive.
    GameUI::Instance()->onClickPause();
    EXPECT_NE(GameUI::Instance()->PausePopup(), nullptr);
}

TEST_F(TutorialOnGameSceneTest, FruitDroppedOffTheSelectedBlenderSendsTheTutorialOneStepBack) {
    Start();
    UntilOrdered();
    TapAt(kNeutral);
    ASSERT_EQ(CurrentId(), 102);
    // Onto the second blender's place, which is not the one the step selected.
    const Vector3 other = layer->m_blenderObjects[1]->cacheTransform()->position();
    t.DragWorld(Basket0().cacheTransform()->position(), other);
    // The basket must be ready again before anything is checked, as the dropped fruit takes some
    // time to be given up.
    ASSERT_TRUE(RunUntil([&] { return Basket0().GetCommonStatus() == CommonStatus::Valid; }, 3));
    t.Step();
    EXPECT_EQ(CurrentId(), 102);
    // The second blender has to stay empty although the fruit was dropped on it, and so does the
    // selected one, which it never reached.
    EXPECT_EQ(layer->m_blenderObjects[1]->CurrentDrinkData(), nullptr);
    EXPECT_EQ(Blender0().CurrentDrinkData(), nullptr);
    // The step is shown again: the stencil at the basket, the hand on its way.
    EXPECT_EQ(TutorialManager::Instance()->SelectObject.get(), Basket0().sceneObject());
    EXPECT_TRUE(StencilShown());
    EXPECT_TRUE(overlay->m_guideObject->activeSelf());
}

TEST_F(TutorialOnGameSceneTest, AStepWithoutAnObjectLeavesNoTargetOfTheStepBefore) {
    Start();
    UntilOrdered();
    TapAt(kNeutral);
    ASSERT_EQ(TutorialManager::Instance()->SelectObject.get(), Basket0().sceneObject());

    // Back to the order step, which points at no station.
    TutorialManager::Instance()->PreTutorial();
    EXPECT_EQ(CurrentId(), 101);
    EXPECT_EQ(TutorialManager::Instance()->SelectObject, nullptr);
    EXPECT_FALSE(TutorialManager::Instance()->IsSelected(Basket0().sceneObject()));
}

TEST_F(TutorialOnGameSceneTest, LeavingTheSceneMidTutorialFreesTheBackKeyAndForgetsTheTarget) {
    Start();
    UntilOrdered();
    TapAt(kNeutral);
    ASSERT_NE(TutorialManager::Instance()->SelectObject, nullptr);
    // The back key asks this hook whether a tutorial is showing, so it has to turn false when the
    // scene goes.
    EXPECT_TRUE(UIManager::backKeyHooks().isTutorialShowing());

    // Loading the same scene again still destroys the running one, which is what clears the
    // tutorial.
    platform::SceneManager::LoadScene(Layouts::kGameScene);
    t.Step(2);
    EXPECT_EQ(TutorialManager::Instance()->SelectObject, nullptr);
    EXPECT_FALSE(UIManager::backKeyHooks().isTutorialShowing());
    // None and not Complete: the tutorial was dropped halfway.
    EXPECT_EQ(TutorialManager::Instance()->TutorialStatus, TutorialStatus::None);
}

TEST_F(TutorialOnGameSceneTest, ATutorialArmedForTheNextSceneOutlivesTheOneLeft) {
    Start();
    UntilOrdered();
    // As the result popup's next button arms the next stage before the scene goes.
    TutorialManager::Instance()->SetTutorial(TutorialTable::GetData(201));
    platform::SceneManager::LoadScene(Layouts::kGameScene);
    t.Step(2);
    // Unlike in the test before, the tutorial was armed anew while the old scene was still up, so
    // the old scene's end must not clear it.
    EXPECT_EQ(CurrentId(), 201);
    EXPECT_EQ(TutorialManager::Instance()->TutorialStatus, TutorialStatus::Play);
}

// A popup step opens its popup; the step moves on only once the player has closed it.
void TutorialOnGameSceneTest::ClosePopupStep(int step, PopupType kind, int next) {
    // Armed before Start so that the scene comes up at this very step. The stage stays the
    // fixture's first one.
    TutorialManager::Instance()->SetTutorial(TutorialTable::GetData(step));
    Start();
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto& stack = PopupUI::popupStack();
            return !stack.empty() && stack.back() && stack.back()->popupType() == kind;
        },
        3));
    // Half a second with the popup open: the step must not move on by time alone.
    t.Step(30);
    EXPECT_EQ(CurrentId(), step);
    t.TapNamed(*PopupUI::popupStack().back()->sceneObject()->transform(), "CloseButton");
    ASSERT_TRUE(RunUntil([&] { return CurrentId() == next; }, 3));
}

TEST_F(TutorialOnGameSceneTest, TheHelpPageStepMovesOnWhenItsPopupIsClosed) {
    ClosePopupStep(410, PopupType::TutorialPopup, 411);
}

TEST_F(TutorialOnGameSceneTest, TheCollectionBookStepMovesOnWhenItsPopupIsClosed) {
    ClosePopupStep(504, PopupType::CollectPopup, 505);
}

TEST_F(TutorialOnGameSceneTest, EachObjectTypeFindsItsObjectInTheScene) {
    Start();
    // The guest must have ordered first, because the table below dereferences the cup.
    UntilOrdered();
    struct Case {
        const char* type;
        int index;
        platform::Transform* expected;
    };
    // Many rows use an index above 0, so a lookup that ignored the index would return the wrong
    // object. A null entry means that the step points at nothing in the scene.
    const std::vector<Case> cases = {
        {"Material", 1, layer->m_basketObjects[1]->sceneObject()->transform()},
        {"Straw", 0, layer->m_strawBowlObjects[0]->sceneObject()->transform()},
        {"Topping", 1, layer->m_toppingBowlObjects[1]->sceneObject()->transform()},
        {"Blender", 2, layer->m_blenderObjects[2]->sceneObject()->transform()},
        {"Elemental", 1, layer->m_elementalObjects[1]->sceneObject()->transform()},
        {"GuestCup", 0, Cup()->sceneObject()->transform()},
        {"GuestCoin", 0, guest->m_guestRewardCoinObject->sceneObject()->transform()},
        {"TrashCan", 0, layer->m_trashCanTrans.get()},
        {"Guest", 0, guest->sceneObject()->transform()},
        {"Candy", 0, layer->m_candyBowlObject->sceneObject()->transform()},
        {"Interior", 0, nullptr},
        {"None", 0, nullptr},
        // Town 1 has the ice-cream machine: its levers, none past them.
        {"SideDish", 9, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        const TutorialData step = Step(k.type, k.index);
        EXPECT_EQ(layer->GetObjectTransform(&step), k.expected);
    }
}

TEST_F(TutorialOnGameSceneTest, ASideDishStepPointsAtTheTownsOwnMachine) {
    struct Case {
        int town;
        int stage;
    };
    // Town 2 bakes cookies, town 3 makes skewers, town 1 pours ice creams.
    const Case cases[] = {{2, 2001}, {3, 3001}, {1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.town);
        QBUser::EnterTown = TownManager::Instance()->Get(k.town);
        QBUser::EnterStageData = StageTable::GetData(k.stage);
        // Disarms the tutorial set by the constructor, so each town's shift starts without one.
        TutorialManager::Instance()->SetTutorial(nullptr);
        // Loads the scene for the town just set and points `layer` at its objects; those of the
        // previous pass are no longer valid.
        Start();
        const TutorialData frame = Step("SideDish", 1);
        // Index 3 lies past the end on all three machines and must give null, not another
        // machine's part.
        const TutorialData beyond = Step("SideDish", 3);
        // Unlike "SideDish", the types "Cookie" and "Tanghuru" name their machine directly, so
        // they are expected to find the same objects in all three towns.
        const TutorialData cookie = Step("Cookie", 2);
        const TutorialData skewer = Step("Tanghuru", 0);
        platform::Transform* expected = nullptr;
        if (k.town == 2)
            expected = layer->m_cookieMachineObject->m_frameObjects[1]->sceneObject()->transform();
        if (k.town == 3)
            expected = layer->m_tanghuruMachineObject->m_frameObjects[1]->sceneObject()->transform();
        // For the ice-cream machine index 1 means the second lever, whereas the other two machines
        // count their frames.
        if (k.town == 1) expected = layer->m_icecreamMachineObject->m_buttonTrans[1].get();
        EXPECT_EQ(layer->GetObjectTransform(&frame), expected);
        EXPECT_EQ(layer->GetObjectTransform(&beyond), nullptr);
        EXPECT_EQ(layer->GetObjectTransform(&cookie),
                  layer->m_cookieMachineObject->m_objects[2]->sceneObject()->transform());
        EXPECT_EQ(layer->GetObjectTransform(&skewer),
                  layer->m_tanghuruMachineObject->m_objects[0]->sceneObject()->transform());
        // Reloads the scene while this town is still entered; the next pass then sets its own town
        // and stage before it calls Start.
        platform::SceneManager::LoadScene(Layouts::kGameScene);
        t.Step(2);
    }
}

}  // namespace
}  // namespace Tollbrook
