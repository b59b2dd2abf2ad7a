/*
 * Exercises the tutorial overlay: a stencil with an opening over a target, a speech bubble, and a
 * hand that moves between two points. The fixture loads three steps, resets the shared tutorial
 * manager and wires the overlay by hand. A test arms a step in the manager and then calls Show,
 * which takes the bubble's text, its place and the tap mark from that step. A tap runs the other
 * way, from the scene to the manager, whose current step is then read back.
 */
#include "shift/TutorialGameManger.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "StationTestScene.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenTransform.h"
#include "platform/ui/UILabel.h"
#include "progression/tables/TutorialTable.h"
#include "shift/GameUI.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using platform::Vector3;

// Step 1 waits for a tap, at the top; step 2 waits for an action, at the bottom; step 3 has no text.
constexpr std::string_view kSteps =
    "ID\tDesc\tDesc_ENG\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\t"
    "ObjectIndex\tDescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n"
    "1\tTap on.\tTap on.\tTouch\tNone\tTouch\t0\t2\tNone\t0\tTop\t\t0\t0\n"
    "2\tDrag it.\tDrag it.\tDragStart\tNone\tNone\t0\t3\tMaterial\t0\tBottom\t\t0\t0\n"
    "3\t\t\tTouch\tNone\tTouch\t0\t0\tNone\t0\tCenter\t\t0\t0\n";

// Gives 0 when no step is armed, which cannot be mistaken for a step because the ids above start
// at 1.
int CurrentId() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

// The overlay as the layout builds it, at the origin of a plain parent.
struct Overlay {
    TutorialGameManger* manager = nullptr;
    SceneObject* stencil = nullptr;

    Overlay() {
        SceneObject* obj = SceneObject::Create("TutorialGameManger");
        manager = obj->AddComponent<TutorialGameManger>();
        stencil = Child(*obj, "Stencil");
        manager->m_stencilObject = stencil;
        manager->m_stencilTrans = stencil->transform();
        manager->m_stencilLeftTrans = Child(*stencil, "Left")->transform();
        manager->m_stencilRightTrans = Child(*stencil, "Right")->transform();
        manager->m_stencilCenterObject = Child(*stencil, "Center");
        manager->m_stencilEffectObjcet = Child(*stencil, "Effect");
        SceneObject* speech = Child(*obj, "Speech");
        manager->m_speechObject = speech;
        manager->m_speechTrans = speech->transform();
        manager->m_speechLabel = Child(*speech, "Label")->AddComponent<platform::UILabel>();
        manager->m_speechNextObject = Child(*speech, "Next");
        // The order matters, because a step's place picks an entry from this list: Top expects 190
        // and Bottom -190, so they are entries 1 and 2, with the centre at 0.
        const float heights[] = {0, 190, -190};
        for (float y : heights) {
            SceneObject* place = Child(*obj, "Place");
            place->transform()->localPosition({0, y, 0});
            manager->m_speechPositionTrans.emplace_back(place->transform());
        }
        SceneObject* guide = Child(*obj, "Guide");
        manager->m_guideObject = guide;
        auto* move = guide->AddComponent<platform::TweenTransform>();
        // Kept off so that the hand rests until ShowGuide starts it.
        move->enabled(false);
        move->duration(1.0f);
        manager->m_guideTweenTransform = move;
        // All three parts start hidden, so a part found active later was turned on by the call
        // under test.
        stencil->SetActive(false);
        speech->SetActive(false);
        guide->SetActive(false);
    }

    static SceneObject* Child(SceneObject& parent, std::string_view name) {
        return SceneObject::Create(name, parent.transform());
    }
};

class TutorialGameMangerTest : public ::testing::Test {
protected:
    TutorialGameMangerTest() {
        // The table has to be loaded before Arm looks up a row in it. The reset drops the step a
        // former test left in the shared manager.
        scene.Load<TutorialTable>(kSteps);
        TutorialManager::ResetForTest();
    }

    void Arm(int id) { TutorialManager::Instance()->SetTutorial(TutorialTable::GetData(id)); }

    // Declared before the overlay, so the scene exists when the overlay creates its objects and
    // outlives it at the end.
    testing::StationTestScene scene;
    Overlay overlay;
};

TEST_F(TutorialGameMangerTest, TheOpeningGoesToThePointShiftedAndCutToWholeUnitsTowardZero) {
    struct Case {
        const char* name;
        Vector3 world, offset, local;
    };
    // The sum is cut, not rounded or floored. In the first case y is 2.5 + 0.25 = 2.75 and gives
    // 2, where rounding would give 3. In the second, x is -1.25 + 0.5 = -0.75 and gives 0, and y
    // is -2.25 and gives -2, where a floor would give -1 and -3. The depth is dropped: 7 + 5 still
    // ends as 0.
    const Case cases[] = {
        {"positive fractions", {1.75f, 2.5f, 0}, {0.5f, 0.25f, 0}, {2, 2, 0}},
        {"negative fractions", {-1.25f, -2.75f, 0}, {0.5f, 0.5f, 0}, {0, -2, 0}},
        {"a point off the plane", {3, 1, 7}, {-30, 0, 5}, {-27, 1, 0}},
    };
    Arm(2);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        overlay.manager->Show(k.world, k.offset);
        // The overlay sits at the origin, so the local position can be compared with world numbers
        // directly.
        const Vector3 at = overlay.manager->m_stencilTrans->localPosition();
        EXPECT_FLOAT_EQ(at.x, k.local.x);
        EXPECT_FLOAT_EQ(at.y, k.local.y);
        EXPECT_FLOAT_EQ(at.z, k.local.z);
    }
}

TEST_F(TutorialGameMangerTest, TheDefaultStencilHasItsOpeningAndTheOtherCoversAll) {
    for (const bool isDefault : {true, false}) {
        SCOPED_TRACE(isDefault);
        overlay.manager->SetStencilSize(isDefault);
        // The default stencil moves its sides out by INTERVAL, one each way, which leaves the
        // opening between them. Otherwise both sides stand at 0, and the centre and its effect go
        // off with the opening.
        const float gap = isDefault ? static_cast<float>(TutorialGameManger::INTERVAL) : 0.0f;
        EXPECT_TRUE(overlay.stencil->activeSelf());
        EXPECT_FLOAT_EQ(overlay.manager->m_stencilLeftTrans->localPosition().x, -gap);
        EXPECT_FLOAT_EQ(overlay.manager->m_stencilRightTrans->localPosition().x, gap);
        EXPECT_EQ(overlay.manager->m_stencilCenterObject->activeSelf(), isDefault);
        EXPECT_EQ(overlay.manager->m_stencilEffectObjcet->activeSelf(), isDefault);
    }
}

TEST_F(TutorialGameMangerTest, TheBubbleShowsTheStepsTextAtItsPlaceAndTheTapMarkOnlyForATap) {
    struct Case {
        int step;
        bool shown;
        const char* text;
        float y;
        bool mark;
    };
    // Text and tap mark are decided apart: step 3 has no text, so its bubble is hidden, yet its
    // mark is on because it waits for a tap.
    const Case cases[] = {
        {1, true, "Tap on.", 190, true}, {2, true, "Drag it.", -190, false}, {3, false, "", 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        // Show reads the armed step, so arming has to come first.
        Arm(k.step);
        overlay.manager->Show({1, 1, 0}, {});
        EXPECT_EQ(overlay.manager->m_speechObject->activeSelf(), k.shown);
        EXPECT_EQ(overlay.manager->m_speechLabel->text(), k.text);
        // A hidden bubble's place does not matter, so the 0 given for step 3 is not compared.
        if (k.shown) {
            EXPECT_FLOAT_EQ(overlay.manager->m_speechTrans->localPosition().y, k.y);
        }
        EXPECT_EQ(overlay.manager->m_speechNextObject->activeSelf(), k.mark);
    }
}

TEST_F(TutorialGameMangerTest, ATapMovesOnOnlyATapStepAndOnlyWhileTouchesAreAllowed) {
    struct Case {
        const char* name;
        int step;
        bool touch;
        int after;
    };
    // The first case reaches 2 by moving on from step 1, while the last one ends on 2 because it
    // began there and the tap did nothing.
    const Case cases[] = {
        {"a tap step with touches on", 1, true, 2},
        {"a tap step behind the blocker", 1, false, 1},
        {"a step that waits for an action", 2, true, 2},
    };
    GameUI* ui = GameUI::Instance();
    ui->m_touchAreaObject = SceneObject::Create("TouchArea");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Arm(k.step);
        ui->SetTouchValid(k.touch);
        // The count runs on through the cases of this one scene, so only the difference belongs to
        // this tap.
        const int clicks = scene.Plays("effect/btn_main");
        scene.Tap({4, 2, 0});
        scene.Step(2);
        EXPECT_EQ(CurrentId(), k.after);
        // The click sound goes with the move: a tap that is blocked or not wanted stays silent.
        EXPECT_EQ(scene.Plays("effect/btn_main") - clicks, k.after != k.step ? 1 : 0);
    }
}

TEST_F(TutorialGameMangerTest, TheHandMovesBetweenItsTwoPointsUntilHidden) {
    SceneObject* from = SceneObject::Create("From");
    SceneObject* to = SceneObject::Create("To");
    to->transform()->position({2, 1, 0});
    overlay.manager->ShowGuide(from->transform(), to->transform());
    EXPECT_TRUE(overlay.manager->m_guideObject->activeSelf());
    // The tween holds the two transforms themselves, not copies of their positions.
    EXPECT_EQ(overlay.manager->m_guideTweenTransform->from().get(), from->transform());
    EXPECT_EQ(overlay.manager->m_guideTweenTransform->to().get(), to->transform());
    // Half of the one-second tween. The checks only ask for a point strictly between 0 and 2, so
    // they do not depend on the curve of the movement.
    scene.RunFor(0.5f);
    const float x = overlay.manager->m_guideObject->transform()->position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 2.0f);

    overlay.manager->HideGuide();
    EXPECT_FALSE(overlay.manager->m_guideObject->activeSelf());
}

}  // namespace
}  // namespace Tollbrook
