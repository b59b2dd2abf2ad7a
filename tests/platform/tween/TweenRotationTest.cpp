/*
 * Checks that TweenRotation treats Euler angles as plain numbers: it passes through all the angles
 * between its ends, even over several turns, and lands exactly on both. Begin starts from the
 * angles the object has at that moment. The last test runs a rotation and a scale tween on one
 * object, where each must keep to its own vector of the shared transform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/TweenScale.h"

using namespace platform;

TEST(TweenRotation, FinishesExactlyAtBothEnds) {
    TestApplication t;
    struct Case {
        std::string name;
        Vector3 from;
        Vector3 to;
    };
    // Values like -7.3 and 11.9 have no exact float form, so from + (to - from) could miss the end
    // by a rounding error. The exact comparisons below do not allow that.
    const std::vector<Case> cases = {
        {"a shake", {0, 0, -7.3f}, {0, 0, 11.9f}},
        {"two turns", {0, 0, 0.1f}, {0, 0, 720.7f}},
        {"backwards through zero", {0, 0, 33.3f}, {0, 0, -0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* obj = SceneObject::Create("basket");
        auto* tw = obj->AddComponent<TweenRotation>();
        tw->from(c.from);
        tw->to(c.to);
        // 0.37 seconds are 22.2 frames, so the end falls between two frames and the step past it
        // has to be clamped. Thirty frames are enough to finish.
        tw->duration(0.37f);
        tw->method(UITweener::Method::EaseInOut);
        t.Step(30);
        EXPECT_FALSE(tw->enabled());
        EXPECT_EQ(obj->transform()->localEulerAngles(), c.to);
        // Running back has to land on the start just as exactly.
        tw->PlayReverse();
        t.Step(30);
        EXPECT_EQ(obj->transform()->localEulerAngles(), c.from);
    }
}

TEST(TweenRotation, TurnsThroughTheAnglesInBetweenRatherThanTheShortWay) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("wheel");
    auto* tw = obj->AddComponent<TweenRotation>();
    tw->from({0, 0, 0});
    tw->to({0, 0, 720});
    t.Step(30);
    // Halfway is a full turn of 360. The shortest way from 0 to 720 would be no turn at all.
    EXPECT_NEAR(obj->transform()->localEulerAngles().z, 360, 1e-2f);
}

TEST(TweenRotation, BeginStartsFromTheCurrentAngles) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("lid");
    obj->transform()->localEulerAngles({0, 0, 45});
    TweenRotation* tw = TweenRotation::Begin(obj, 0.5f, {0, 0, 90});
    EXPECT_EQ(tw->from(), Vector3(0, 0, 45));
    t.Step(15);
    // 15 of 30 frames give 45 + 45 / 2 = 67.5.
    EXPECT_NEAR(obj->transform()->localEulerAngles().z, 67.5f, 1e-3f);
}

TEST(TweenRotation, RotationAndScaleTweensOnOneObjectEachMoveTheirOwnVector) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("coin");
    // Both tweens move a Vector3 of the same transform, so Begin and GetComponent have to tell
    // them apart by type. Otherwise the second Begin could take over the first tween.
    TweenRotation* turn = TweenRotation::Begin(obj, 0.5f, {0, 0, 90});
    TweenScale* grow = TweenScale::Begin(obj, 0.5f, {2, 2, 2});
    ASSERT_NE(turn, nullptr);
    ASSERT_NE(grow, nullptr);
    EXPECT_EQ(obj->GetComponent<TweenRotation>(), turn);
    EXPECT_EQ(obj->GetComponent<TweenScale>(), grow);
    EXPECT_EQ(grow->from(), Vector3(1, 1, 1)) << "the scale starts from the scale, not the angles";
    t.Step(30);
    EXPECT_EQ(obj->transform()->localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(obj->transform()->localScale(), Vector3(2, 2, 2));
}
