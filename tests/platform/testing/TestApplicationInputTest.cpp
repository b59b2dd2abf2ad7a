/*
 * Tests the pointer gestures of TestApplication by what a component sees while they play.
 * PointerLog turns the Input state of each frame into a string, and the tests compare that log
 * with the frames they expect. Drag takes screen pixels, while TapWorld and DragWorld aim through
 * the main camera and TapNamed through the UI camera, so PointerScene sets up both cameras.
 * Gestures that cannot be aimed must throw without leaving steps queued in Input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestApplication.h"

namespace platform {
namespace {

// Writes down the pointer each frame: "down@x,y", "held@x,y", "up@x,y" or "-".
class PointerLog : public Behaviour {
public:
    std::vector<std::string> frames;

protected:
    // Press and release are asked for before the held state, so a frame that reports both is
    // logged by its edge. Positions are cut to whole pixels towards zero.
    void Update() override {
        const Vector3 p = Input::pointerPosition();
        const std::string at =
            "@" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        if (Input::GetPointerDown())
            frames.push_back("down" + at);
        else if (Input::GetPointerUp())
            frames.push_back("up" + at);
        else if (Input::GetPointer())
            frames.push_back("held" + at);
        else
            frames.push_back("-");
    }
};

TEST(TestApplicationInput, DragMovesEvenlyThenHoldsStillAtTheEndBeforeLettingGo) {
    struct Case {
        int frames, hold;
        std::vector<std::string> log;
    };
    // A gesture is one press frame, the moves, the hold frames and one release frame. With 4 moves
    // and a hold of 1, each move adds (25, 50) and the gesture takes 1 + 4 + 1 + 1 = 7 frames. The
    // closing "-" comes from the extra step after the drag.
    const std::vector<Case> cases = {
        {2, 0, {"down@0,0", "held@50,100", "held@100,200", "up@100,200", "-"}},
        {2,
         2,
         {"down@0,0", "held@50,100", "held@100,200", "held@100,200", "held@100,200", "up@100,200", "-"}},
        {4,
         1,
         {"down@0,0", "held@25,50", "held@50,100", "held@75,150", "held@100,200", "held@100,200",
          "up@100,200", "-"}},
        // Nonsense counts still make one move and no negative hold.
        {0, -3, {"down@0,0", "held@100,200", "up@100,200", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames, hold " + std::to_string(c.hold));
        TestApplication t;
        auto* log = SceneObject::Create("Log")->AddComponent<PointerLog>();
        t.Drag({0, 0}, {100, 200}, c.frames, c.hold);
        // Every frame of the gesture has run, and nothing of it is left queued.
        EXPECT_EQ(Input::queuedSteps(), 0u);
        // One more frame shows that the pointer is idle after the release.
        t.Step();
        EXPECT_EQ(log->frames, c.log);
    }
}

// A main camera at z -10 over the design screen (100 pixels a unit, the centre at 568, 320) and a UI
// camera; a popup with a nested button placed in UI world units.
class PointerScene : public ::testing::Test {
protected:
    PointerScene() {
        SceneObject* main = SceneObject::Create("Main Camera");
        main->tag("MainCamera");
        main->transform()->position({0, 0, -10});
        main->AddComponent<Camera>();
        SceneObject* ui = SceneObject::Create("UICamera", nullptr, SceneObject::kUILayer);
        ui->AddComponent<Camera>()->isUICamera(true);
        popup = SceneObject::Create("Popup", nullptr, SceneObject::kUILayer);
        SceneObject* box = SceneObject::Create("Box", popup->transform(), SceneObject::kUILayer);
        button = SceneObject::Create("OK", box->transform(), SceneObject::kUILayer);
        button->transform()->position({0.5f, -0.25f, 0});
        log = SceneObject::Create("Log")->AddComponent<PointerLog>();
    }

    // As a member, the application is built before the constructor body creates objects, and each
    // test gets a new one with its fixture.
    TestApplication t;
    SceneObject* popup = nullptr;
    SceneObject* button = nullptr;
    PointerLog* log = nullptr;
};

TEST_F(PointerScene, WorldGesturesLandWhereTheMainCameraShowsThePoint) {
    // One unit is 100 pixels, so (1, 1) lands at 568 + 100, 320 + 100. A tap takes two frames,
    // press and release, on the same point.
    t.TapWorld({1, 1, 0});
    EXPECT_EQ(log->frames, (std::vector<std::string>{"down@668,420", "up@668,420"}));
    // Cleared so that the indexes below count from the start of the drag.
    log->frames.clear();
    // A player's drag: eight moves and one still frame before the release.
    t.DragWorld({0, 0, 0}, {-4, 0, 0});
    // One press, eight moves, one still frame and one release make 11. Four units to the left are
    // 400 pixels, or 50 a move, so x runs from 568 through 518 down to 168 at index 8.
    ASSERT_EQ(log->frames.size(), 11u);
    EXPECT_EQ(log->frames.front(), "down@568,320");
    EXPECT_EQ(log->frames[1], "held@518,320");
    EXPECT_EQ(log->frames[8], "held@168,320");
    EXPECT_EQ(log->frames[9], "held@168,320");
    EXPECT_EQ(log->frames.back(), "up@168,320");
}

TEST_F(PointerScene, TapNamedTapsANestedObjectUnderTheUICamera) {
    // The expected point comes from the UI camera, since the button lies in UI world units. It is
    // cut to whole pixels below just as PointerLog does it.
    const Vector3 expected = Camera::ui()->WorldToScreenPoint(button->transform()->position());
    t.TapNamed(*popup->transform(), "OK");
    const std::string at = "@" + std::to_string(static_cast<int>(expected.x)) + "," +
                           std::to_string(static_cast<int>(expected.y));
    EXPECT_EQ(log->frames, (std::vector<std::string>{"down" + at, "up" + at}));
    // The search includes the object it starts from, not only its children.
    EXPECT_EQ(TestApplication::FindNamed(*popup->transform(), "Popup"), popup->transform());
}

TEST_F(PointerScene, TapNamedOnAMissingNameTapsNothingAndNamesIt) {
    // Caught by hand rather than with EXPECT_THROW, because the message must name both the missing
    // object and the root searched.
    try {
        t.TapNamed(*popup->transform(), "Cancel");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"Cancel\" under \"Popup\""), std::string::npos)
            << error.what();
    }
    // The lookup fails before any input is queued, so the next frame sees an idle pointer.
    EXPECT_EQ(Input::queuedSteps(), 0u);
    t.Step();
    EXPECT_EQ(log->frames, (std::vector<std::string>{"-"}));
}

TEST(TestApplicationInput, AimingWithoutAMainCameraIsAnError) {
    TestApplication t;
    // No camera is created in this test, so the world point cannot be turned into a screen
    // position.
    EXPECT_THROW(t.TapWorld({0, 0, 0}), std::logic_error);
    EXPECT_EQ(Input::queuedSteps(), 0u);
}

}  // namespace
}  // namespace platform
