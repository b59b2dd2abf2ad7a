/*
 * Checks pointer input and the camera's mapping between pixels and world units, driving a
 * TestApplication by hand. The input cases queue a gesture or press a key, then read the static
 * Input state after single steps, so the number of steps before a check is part of what is tested.
 * The camera case takes no step: it converts points to the world and back and compares them within
 * a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

TEST(Input, TapIsDownOnOneFrameAndUpOnTheNextWithTouchZeroMirrored) {
    TestApplication t;
    Input::QueueTap({100, 200});
    t.Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::pointerPosition(), Vector3(100, 200, 0));
    t.Step();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::touchCount(), 0);  // Ended shows for exactly one frame
}

TEST(Input, DragMovesThroughHeldFramesAndEndsAtItsTarget) {
    TestApplication t;
    Input::QueueDrag({0, 0}, {100, 0}, 4);
    t.Step();
    EXPECT_TRUE(Input::GetPointerDown());
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The drag covers 100 pixels in 4 frames, so a held frame moves 100 / 4 = 25.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 25);
    // After 25 the pointer still has 50, 75 and 100 to pass, which puts the release in the fourth
    // of these frames.
    t.Step(4);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), Vector3(100, 0, 0));
}

TEST(Input, BackKeyHoldsForOneFrame) {
    TestApplication t;
    t.PressBack();
    EXPECT_TRUE(Input::GetBackKeyDown());
    t.Step();
    EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST(Camera, ConvertsScreenPixelsToWorldAtOneHundredPixelsPerUnit) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("Main Camera");
    obj->tag("MainCamera");
    obj->transform()->position({0, 0, -10});
    auto* cam = obj->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), cam);
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // The middle pixel (568, 320) maps to the camera axis. For (668, 420, 12) the offset is 100
    // pixels both ways, so 100 / 100 = 1 unit each, and z is -10 + 12 = 2.
    for (const Case& c : std::vector<Case>{{{568, 320, 10}, {0, 0, 0}},
                                           {{0, 0, 0}, {-5.68f, -3.2f, -10}},
                                           {{1136, 640, 10}, {5.68f, 3.2f, 0}},
                                           {{668, 420, 12}, {1, 1, 2}}}) {
        const Vector3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        const Vector3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
    obj->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
