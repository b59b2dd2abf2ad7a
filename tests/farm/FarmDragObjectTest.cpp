/*
 * Drags the pointer in world coordinates and checks how far a FarmDragObject moves the object it
 * sits on. The fixture builds a tagged main camera and a bare strip and runs one frame, so a test
 * starts with the component already in the world. One test covers the movement and its limits, the
 * other a press that lands on a button.
 */
#include "farm/FarmDragObject.h"

#include <gtest/gtest.h>

#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

// A main camera over the world origin and the strip at its right end.
class FarmDrag : public ::testing::Test {
protected:
    // Options() runs while `t` is being initialised, so process state is reset before the
    // application is built.
    FarmDrag() : t(Options()) {
        platform::SceneObject* cam = platform::SceneObject::Create("MainCamera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<platform::Camera>();
        strip = platform::SceneObject::Create("Fields");
        drag = strip->AddComponent<FarmDragObject>();
        t.Step();
    }
    ~FarmDrag() override { platform::ProcessState::ResetAll(); }
    static platform::TestOptions Options() {
        platform::ProcessState::ResetAll();
        return {};
    }
    float X() const { return strip->transform()->localPosition().x; }

    platform::TestApplication t;
    platform::SceneObject* strip = nullptr;
    FarmDragObject* drag = nullptr;
};

TEST_F(FarmDrag, FollowsThePointerSidewaysWithinTheStripsRange) {
    // The strip moves by the pointer's sideways travel, kept between -6 and 0. From 2 to -1 gives
    // -3; from 3 to -5 is -8, stopped at -6; from -1 to 2 is +3, stopped at 0.
    struct Case {
        float fromX, toX, expected;
    };
    // World units; the strip starts at 0, the right end.
    for (const Case c : {Case{2, -1, -3}, Case{3, -5, -6}, Case{-1, 2, 0}}) {
        SCOPED_TRACE(c.toX - c.fromX);
        // The cases share one strip, so without this the second would start from -3.
        strip->transform()->localPosition({0, 0, 0});
        // The pointer also rises by one unit, which gives the sideways check something to catch.
        t.DragWorld({c.fromX, 0.5f, 0}, {c.toX, 1.5f, 0});
        EXPECT_NEAR(X(), c.expected, 1e-3f);
        EXPECT_FLOAT_EQ(strip->transform()->localPosition().y, 0) << "sideways only";
        EXPECT_EQ(drag->mStatus, CommonStatus::Valid);
    }
}

TEST_F(FarmDrag, APressOnAFieldButtonDoesNotPan) {
    // The one-unit collider sits at x = 1, right where the drag begins. The same travel of -3
    // moves the strip in the test above, so staying at 0 shows that the button took the press.
    platform::SceneObject* button =
        platform::SceneObject::Create("SeedButton", strip->transform(), platform::SceneObject::kUILayer);
    button->transform()->localPosition({1, 0, 0});
    button->AddComponent<platform::BoxCollider2D>()->size({1, 1});
    t.Step();
    t.DragWorld({1, 0, 0}, {-2, 0, 0});
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(drag->mStatus, CommonStatus::Cache);
}

}  // namespace
}  // namespace Tollbrook
