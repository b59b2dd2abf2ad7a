/*
 * Checks that TweenTransform moves an object between the poses of two other transforms, with
 * position and rotation in world space and scale in local space. The fixture builds a start, an
 * end and a car, and each test attaches the tween to the car. The ends are live references, not
 * stored poses, so the tests also move one or destroy it during the run.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenTransform.h"

using namespace platform;

namespace {
class TweenTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* startObj = SceneObject::Create("right");
        start = startObj->transform();
        start->position({300, 0, 0});
        start->localEulerAngles({0, 0, 10});
        start->localScale({1, 1, 1});
        SceneObject* endObj = SceneObject::Create("center");
        end = endObj->transform();
        end->position({100, 50, 0});
        end->localEulerAngles({0, 0, 30});
        end->localScale({3, 3, 1});
        // The car hangs under a road that is turned and shifted, so its local and world poses
        // differ. A tween that wrote world values as local ones would miss the expected positions.
        car = SceneObject::Create("car", SceneObject::Create("road")->transform());
        car->transform()->parent()->localEulerAngles({0, 0, 5});
        car->transform()->parent()->localPosition({-20, 0, 0});
    }
    TestApplication t;
    Transform* start = nullptr;
    Transform* end = nullptr;
    SceneObject* car = nullptr;
};
}  // namespace

TEST_F(TweenTransformTest, MovesBetweenTheTwoPosesInWorldSpace) {
    auto* tw = car->AddComponent<TweenTransform>();
    tw->from(start);
    tw->to(end);
    // Halfway between the poses, x is (300 + 100) / 2 = 200, y is 25, the angle (10 + 30) / 2 = 20
    // and the scale (1 + 3) / 2 = 2.
    t.Step(30);
    Transform* c = car->transform();
    EXPECT_NEAR(c->position().x, 200, 1e-2f);
    EXPECT_NEAR(c->position().y, 25, 1e-2f);
    // The road adds 5 degrees, so 20 in the world means a local angle of 15.
    EXPECT_NEAR(c->worldRotationZ(), 20, 1e-3f);
    EXPECT_NEAR(c->localScale().x, 2, 1e-4f);
    t.Step(30);
    EXPECT_FALSE(tw->enabled());
    EXPECT_NEAR(c->position().x, 100, 1e-3f);
    EXPECT_NEAR(c->position().y, 50, 1e-3f);
    EXPECT_NEAR(c->worldRotationZ(), 30, 1e-4f);
    EXPECT_EQ(c->localScale(), Vector3(3, 3, 1));
}

TEST_F(TweenTransformTest, FollowsATargetThatMovesDuringTheRun) {
    auto* tw = car->AddComponent<TweenTransform>();
    tw->from(start);
    tw->to(end);
    t.Step(30);
    // The target is read again as the tween runs, so the car ends at the new x of 500 and not at
    // 100.
    end->position({500, 50, 0});
    t.Step(30);
    EXPECT_NEAR(car->transform()->position().x, 500, 1e-3f);
}

TEST_F(TweenTransformTest, WithoutFromStartsAtThePoseWhenReset) {
    car->transform()->position({0, 0, 0});
    // Begin gets no start transform, so the car's pose at x 0 serves as one, and half the run
    // brings it to 50.
    TweenTransform* tw = TweenTransform::Begin(car, 1, end);
    t.Step(30);
    EXPECT_NEAR(car->transform()->position().x, 50, 1e-2f);
    // A reset takes the pose of that moment as the new start.
    car->transform()->position({100, 0, 0});
    // The new start already has the end's x of 100, so x stays put while y goes from 0 towards 50
    // and is at 25 halfway.
    tw->ResetToBeginning();
    EXPECT_NEAR(car->transform()->position().x, 100, 1e-3f);
    t.Step(30);
    EXPECT_NEAR(car->transform()->position().x, 100, 1e-2f);
    EXPECT_NEAR(car->transform()->position().y, 25, 1e-2f);
}

TEST_F(TweenTransformTest, ADestroyedEndLeavesTheObjectWhereItIs) {
    auto* tw = car->AddComponent<TweenTransform>();
    tw->from(start);
    tw->to(end);
    t.Step(30);
    // Noted before the end is destroyed, since the car must not move from here.
    const Vector3 at = car->transform()->position();
    DestroyImmediate(end->sceneObject());
    // Thirty frames of the run are left, so 40 carry it past its end, and the tween must switch
    // itself off even without a target.
    t.Step(40);
    EXPECT_EQ(car->transform()->position(), at);
    EXPECT_FALSE(tw->enabled());
}
