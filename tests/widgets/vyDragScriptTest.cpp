/*
 * Checks the coroutine form of dragging: once started, OnDrag moves its object with the held
 * pointer each frame and finishes by itself at the release. It needs the pointer to be down
 * already when it starts, otherwise it ends without moving anything.
 */
#include "widgets/vyDragScript.h"

#include <gtest/gtest.h>

#include "DragTestScene.h"

namespace Tollbrook {
namespace {

using platform::TestApplication;
using platform::Vector2;
using platform::Vector3;
using testing::DragScene;

TEST(vyDragScript, FollowsTheHeldPointerAtTheObjectsOwnDepthAndStopsAtRelease) {
    DragScene scene;
    platform::SceneObject* obj = platform::SceneObject::Create("sticker");
    obj->transform()->position({1, 1, 2});
    auto* script = obj->AddComponent<vyDragScript>();

    // The grab point lies beside the object's centre at (1, 1), so a routine that snapped the
    // centre to the pointer would fail the position checks below.
    const Vector2 grab = TestApplication::ScreenOf({1.25f, 0.75f, 0});
    scene.Down(grab);
    platform::Coroutine routine = script->StartCoroutine(script->OnDrag());
    ASSERT_TRUE(routine.running());

    // 100 pixels are one world unit here, so the object goes from (1, 1) to (2, 1.5) and keeps its
    // depth of 2.
    scene.Held(grab + Vector2{100, 50});
    const Vector3 at = obj->transform()->position();
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.5f, 1e-4f);
    EXPECT_NEAR(at.z, 2.0f, 1e-4f);

    // The release position is 2 units further right, but the frame of the release no longer moves
    // the object.
    scene.Up(grab + Vector2{300, 0});
    EXPECT_FALSE(routine.running());
    EXPECT_NEAR(obj->transform()->position().x, 2.0f, 1e-4f);
}

TEST(vyDragScript, EndsAtOnceWhenThePointerIsNotHeld) {
    DragScene scene;
    platform::SceneObject* obj = platform::SceneObject::Create("sticker");
    auto* script = obj->AddComponent<vyDragScript>();
    platform::Coroutine routine = script->StartCoroutine(script->OnDrag());
    scene.app().Step();
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(obj->transform()->position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace Tollbrook
