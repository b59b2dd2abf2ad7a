/*
 * Checks the values AnimationCurve returns for the preset shapes and for keys placed by hand, and
 * how keys are added and removed. A hand-made key lists time, value, incoming tangent and outgoing
 * tangent. Evaluate must give a defined value for awkward input too: no keys, times outside the
 * keys, infinite tangents and a NaN time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/tween/AnimationCurve.h"

using namespace platform;

TEST(AnimationCurve, PresetsPassThroughTheirEndsAndShapeTheMiddle) {
    struct Case {
        std::string name;
        AnimationCurve curve;
        float at;
        float expected;
    };
    // Ease out at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and smoothstep there is 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625. Ranged presets take start time, start value, end time, end value, so
    // time 3 between 2 and 4 reads halfway from 10 to 30, which is 20.
    const std::vector<Case> cases = {
        {"linear start", AnimationCurve::Linear(), 0, 0},
        {"linear quarter", AnimationCurve::Linear(), 0.25f, 0.25f},
        {"linear end", AnimationCurve::Linear(), 1, 1},
        {"ease in quarter is t squared", AnimationCurve::EaseIn(), 0.25f, 0.0625f},
        {"ease out quarter mirrors ease in", AnimationCurve::EaseOut(), 0.25f, 0.4375f},
        {"ease in out half", AnimationCurve::EaseInOut(), 0.5f, 0.5f},
        {"ease in out quarter is smoothstep", AnimationCurve::EaseInOut(), 0.25f, 0.15625f},
        {"ease in out end", AnimationCurve::EaseInOut(), 1, 1},
        {"ranged linear middle", AnimationCurve::Linear(2, 10, 4, 30), 3, 20},
        {"ranged ease in out middle", AnimationCurve::EaseInOut(0, 1, 2, 0), 1, 0.5f},
        {"before the first key clamps", AnimationCurve::Linear(1, 5, 2, 7), 0, 5},
        {"after the last key clamps", AnimationCurve::Linear(1, 5, 2, 7), 9, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.at), c.expected, 1e-6f);
    }
}

TEST(AnimationCurve, KeysAreHitExactlyAndTangentsBendBetweenThem) {
    // A bump: up to 1 at the middle and back to 0, flat at the top.
    AnimationCurve bump({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    EXPECT_EQ(bump.Evaluate(0), 0);
    EXPECT_EQ(bump.Evaluate(0.5f), 1);
    EXPECT_EQ(bump.Evaluate(1), 0);
    // Steep start (slope 4 over a half-unit span): above the straight line at a quarter.
    EXPECT_GT(bump.Evaluate(0.25f), 0.5f);
    // The halves mirror each other. With cubic Hermite interpolation each quarter point is 0.5 +
    // 0.125 * 4 * 0.5 = 0.75.
    EXPECT_NEAR(bump.Evaluate(0.25f), bump.Evaluate(0.75f), 1e-6f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicateOrNonFiniteTimes) {
    AnimationCurve c;
    EXPECT_EQ(c.Evaluate(0.3f), 0) << "an empty curve reads 0";
    // AddKey returns the index at which the key lands. The key at 0 goes in front of the one at 1,
    // so both calls return 0, and 0.5 then lands between them at 1. A refused key returns -1.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 2), 1);
    EXPECT_EQ(c.AddKey(0.5f, 3), -1);
    EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 3), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[1].time, 0.5f);
    EXPECT_EQ(c.keys()[2].time, 1);
    // The refused duplicate did not replace the value either: it is still 2, not 3.
    EXPECT_EQ(c.Evaluate(0.5f), 2);
    c.RemoveKey(1);
    // Index 7 is past the end and must be ignored, so only the key at 0.5 goes and two remain.
    c.RemoveKey(7);
    EXPECT_EQ(c.length(), 2);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValueAsAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope has no usable result in a cubic, so the span keeps its left value right up
    // to the next key and jumps there.
    AnimationCurve step({{0, 0, 0, inf}, {1, 1, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 0);
    EXPECT_EQ(step.Evaluate(1), 1);
}

TEST(AnimationCurve, NaNTimeReadsAsTheFirstKey) {
    const AnimationCurve c = AnimationCurve::Linear(0, 3, 1, 4);
    // NaN fails every ordered comparison, so this case pins the result to the first key's value
    // instead of letting NaN spread.
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3);
}
