/*
 * Checks easing curves, plain functions from a time t to an eased value, against numbers worked
 * out by hand. One table drives the check of the curves at 0, 0.5 and 1; the later tests cover
 * what three points can't show: clamping, mirror symmetry, the joins between bounce segments and
 * the extremes between the ends. Curves with an extra argument, the overshoot strength or the
 * shake count, don't fit the shared function pointer type and have tests of their own. Each case
 * opens a trace, so a failure inside a loop names its curve or input.
 */
#include "widgets/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Tollbrook {
namespace {

using Curve = float (*)(float);

// One table row: a curve, its label for failure messages and its expected values at t = 0, 0.5 and
// 1.
struct CurveCase {
    const char* name;
    Curve curve;
    float at0;
    float atHalf;
    float at1;
};

// Values worked out by hand from the curves' formulas (exact fractions where they exist).
const std::vector<CurveCase>& AllCurves() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so returning a reference to it is valid.
    static const std::vector<CurveCase> cases = {
        {"linear", Ease::linear, 0, 0.5f, 1},
        {"quadIn", Ease::quadIn, 0, 0.25f, 1},
        {"quadOut", Ease::quadOut, 0, 0.75f, 1},
        {"quadInOut", Ease::quadInOut, 0, 0.5f, 1},
        {"cubeIn", Ease::cubeIn, 0, 0.125f, 1},
        {"cubeOut", Ease::cubeOut, 0, 0.875f, 1},
        {"cubeInOut", Ease::cubeInOut, 0, 0.5f, 1},
        {"quartIn", Ease::quartIn, 0, 0.0625f, 1},
        {"quartOut", Ease::quartOut, 0, 0.9375f, 1},
        {"quartInOut", Ease::quartInOut, 0, 0.5f, 1},
        {"quintIn", Ease::quintIn, 0, 0.03125f, 1},
        {"quintOut", Ease::quintOut, 0, 0.96875f, 1},
        {"quintInOut", Ease::quintInOut, 0, 0.5f, 1},
        {"sineIn", Ease::sineIn, 0, 0.29289322f, 1},  // 1 - cos(pi/4)
        {"sineOut", Ease::sineOut, 0, 0.70710678f, 1},
        {"sineInOut", Ease::sineInOut, 0, 0.5f, 1},
        {"bounceOut", Ease::bounceOut, 0, 0.765625f, 1},  // 7.5625 (1/22)^2 + 0.75
        {"bounceIn", Ease::bounceIn, 0, 0.234375f, 1},
        {"bounceInOut", Ease::bounceInOut, 0, 0.5f, 1},
        {"circIn", Ease::circIn, 0, 0.13397460f, 1},  // 1 - sqrt(0.75)
        {"circOut", Ease::circOut, 0, 0.86602540f, 1},
        {"circInOut", Ease::circInOut, 0, 0.5f, 1},
        {"expoIn", Ease::expoIn, 0.0009765625f, 0.03125f, 1},
        {"expoOut", Ease::expoOut, 0, 0.96875f, 0.9990234375f},
        {"expoInOut", Ease::expoInOut, 0.00048828125f, 0.5f, 0.99951171875f},
        {"backIn", Ease::backIn, 0, -0.0876975f, 1},  // 0.25 (1.35079 - 1.70158)
        {"backOut", Ease::backOut, 0, 1.0876975f, 1},
        {"backInOut", Ease::backInOut, 0, 0.5f, 1},
        {"elasticIn", Ease::elasticIn, 0, 0.09375f, 1},
        {"elasticOut", Ease::elasticOut, 0, 0.90625f, 1},
        {"elasticInOut", Ease::elasticInOut, 0, 0.5078125f, 1},
        {"smoothstep", Ease::smoothstep, 0, 0.5f, 1},
        {"shpocher", Ease::shpocher, 0, 0.5f, 1},
        {"cosIn", Ease::cosIn, 1, 0.70710678f, -4.371139e-8f},
        {"cosOut", Ease::cosOut, -4.371139e-8f, 0.70710678f, 1},
    };
    return cases;
}

TEST(Ease, EveryCurveAtItsStartMiddleAndEnd) {
    for (const CurveCase& c : AllCurves()) {
        SCOPED_TRACE(c.name);
        // The tolerance is absolute. At 1e-6 it can't tell the -4.371139e-8 of the cosine curves
        // from 0; the test with the 1e-12 tolerance does that.
        EXPECT_NEAR(c.curve(0.0f), c.at0, 1e-6f);
        EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-6f);
        EXPECT_NEAR(c.curve(1.0f), c.at1, 1e-6f);
    }
}

// The ends are powers of two: 2^-10 = 0.0009765625, 1 - 2^-10 = 0.9990234375 and 2^-11 =
// 0.00048828125. A float holds each of them exactly, so the comparison needs no tolerance. A curve
// changed to return exactly 0 or 1 at its ends would fail here.
TEST(Ease, ExponentialEndsStopShortOfZeroAndOne) {
    EXPECT_EQ(Ease::expoIn(0.0f), 0.0009765625f);
    EXPECT_EQ(Ease::expoOut(1.0f), 0.9990234375f);
    EXPECT_EQ(Ease::expoInOut(0.0f), 0.00048828125f);
}

// cos(pi/2) in float is not 0 but -4.371139e-8, because 1.5707964 lies just above pi/2.
TEST(Ease, CosineCurvesClampTAndKeepTheFloatRemainder) {
    struct Case {
        const char* name;
        Curve curve;
        float t;
        float expected;
    };
    // Inputs outside 0..1 must give the value of the nearer end. Without the clamp cosIn(2) would
    // be cos(pi) = -1 and cosIn(-1) would be about 0 instead of 1.
    const std::vector<Case> cases = {
        {"cosIn", Ease::cosIn, -1.0f, 1.0f},         {"cosIn", Ease::cosIn, 1.0f, -4.371139e-8f},
        {"cosIn", Ease::cosIn, 2.0f, -4.371139e-8f}, {"cosOut", Ease::cosOut, -1.0f, -4.371139e-8f},
        {"cosOut", Ease::cosOut, 2.0f, 1.0f},        {"cosOut", Ease::cosOut, 0.0f, -4.371139e-8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << "(" << c.t << ")");
        // The tolerance lies far below 4.37e-8, so a curve that rounds the remainder to 0 fails.
        EXPECT_NEAR(c.curve(c.t), c.expected, 1e-12f);
    }
    // At a quarter of the way the angle is pi/8: cosIn gives its cosine and cosOut its sine.
    EXPECT_NEAR(Ease::cosIn(0.25f), 0.92387953f, 1e-6f) << "between the ends the cosine is followed";
    EXPECT_NEAR(Ease::cosOut(0.25f), 0.38268343f, 1e-6f);
}

TEST(Ease, OtherCurvesDoNotClampT) {
    // Outside 0..1 the formulas simply run on: quadIn(-1) is (-1)^2 = 1, and smoothstep(2) is 2^2
    // * (3 - 2 * 2) = -4. A clamp would give 0 and 1 instead.
    EXPECT_FLOAT_EQ(Ease::linear(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(Ease::quadIn(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Ease::smoothstep(2.0f), -4.0f);
}

TEST(Ease, OvershootEaseOutDipsThenLandsOnOneForEveryStrength) {
    struct Case {
        float s;
        // This is (s + 1) t^3 - s t^2 at t = 0.5. For s = 1.5 it gives 2.5 / 8 - 1.5 / 4 = 0.3125
        // - 0.375 = -0.0625. At t = 1 the s terms cancel, which is why each strength lands on 1.
        float atHalf;  // (s + 1) / 8 - s / 4
    };
    // Strength 0 leaves the plain cube, 0.125. The negative strength bends the curve the other
    // way, so it has no dip at the half.
    const std::vector<Case> cases = {{0.0f, 0.125f}, {1.5f, -0.0625f}, {3.0f, -0.25f}, {-2.0f, 0.375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_FLOAT_EQ(Ease::overshootEaseOut(0.0f, c.s), 0.0f);
        EXPECT_FLOAT_EQ(Ease::overshootEaseOut(0.5f, c.s), c.atHalf);
        EXPECT_FLOAT_EQ(Ease::overshootEaseOut(1.0f, c.s), 1.0f);
    }
}

TEST(Ease, ShakeStartsAtOneAndDiesOutAtTheEnd) {
    struct Case {
        int i;
        // The factor 0.5 is the part of the swing left at half time. For i = 4 this is 0.5 cos(2)
        // = -0.208.
        float atHalf;  // 0.5 cos(i / 2)
    };
    // With i = 0 the cosine stays 1 and only the fading is seen. The pair 4 and -4 shows that the
    // sign of i doesn't matter, as cosine is even.
    const std::vector<Case> cases = {{0, 0.5f}, {3, 0.03536860f}, {4, -0.20807342f}, {-4, -0.20807342f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_FLOAT_EQ(Ease::shake(0.0f, c.i), 1.0f);
        EXPECT_NEAR(Ease::shake(0.5f, c.i), c.atHalf, 1e-6f);
        EXPECT_NEAR(Ease::shake(1.0f, c.i), 0.0f, 1e-7f);
    }
}

// The in-out curves (all but the elastic polynomial) are point-symmetric about (0.5, 0.5), which
// checks their second halves away from the ends.
TEST(Ease, InOutCurvesMirrorTheirFirstHalf) {
    // elasticInOut can't be in this list: it is 0.5078125 at the half, so its two halves would sum
    // to 1.015625 there.
    const std::vector<std::pair<const char*, Curve>> curves = {
        {"quadInOut", Ease::quadInOut},   {"cubeInOut", Ease::cubeInOut}, {"quartInOut", Ease::quartInOut},
        {"quintInOut", Ease::quintInOut}, {"sineInOut", Ease::sineInOut}, {"bounceInOut", Ease::bounceInOut},
        {"circInOut", Ease::circInOut},   {"expoInOut", Ease::expoInOut}, {"backInOut", Ease::backInOut},
        {"smoothstep", Ease::smoothstep}, {"shpocher", Ease::shpocher},
    };
    for (const auto& [name, curve] : curves) {
        for (float t : {0.1f, 0.2f, 0.3f, 0.4f}) {
            SCOPED_TRACE(::testing::Message() << name << " at " << t);
            // Each t in the first half is paired with its partner in the second, 0.1 with 0.9 for
            // example. The tolerance is double that of the value table because the rounding of two
            // results adds up.
            EXPECT_NEAR(curve(t) + curve(1.0f - t), 1.0f, 2e-6f);
        }
    }
}

TEST(Ease, InCurvesMirrorTheirOutCurves) {
    struct Pair {
        const char* name;
        Curve in;
        Curve out;
    };
    // Each pair must satisfy in(t) = 1 - out(1 - t). For the quad pair at 0.5 that is 0.25 = 1 -
    // 0.75.
    const std::vector<Pair> pairs = {
        {"quad", Ease::quadIn, Ease::quadOut},    {"cube", Ease::cubeIn, Ease::cubeOut},
        {"quart", Ease::quartIn, Ease::quartOut}, {"quint", Ease::quintIn, Ease::quintOut},
        {"sine", Ease::sineIn, Ease::sineOut},    {"bounce", Ease::bounceIn, Ease::bounceOut},
        {"circ", Ease::circIn, Ease::circOut},    {"expo", Ease::expoIn, Ease::expoOut},
        {"back", Ease::backIn, Ease::backOut},
    };
    for (const Pair& p : pairs) {
        // Points on both sides of the half are used, so a curve made of several pieces, such as
        // the bounce, is compared on more than one of them.
        for (float t : {0.15f, 0.3f, 0.7f, 0.85f}) {
            SCOPED_TRACE(::testing::Message() << p.name << " at " << t);
            EXPECT_NEAR(p.in(t), 1.0f - p.out(1.0f - t), 2e-6f);
        }
    }
}

// 7.5625 (t - c)^2 + h on each segment; the pieces meet at every breakpoint and peak at 1 where the
// ball lands (4/11, 8/11, 10/11).
TEST(Ease, BounceOutSegmentsMeetAtTheirBreakpoints) {
    struct Case {
        float t;
        float expected;
    };
    // In the first segment c and h are 0. As 7.5625 = 121/16, the value at 4/11 is 121/16 * 16/121
    // = 1.
    const std::vector<Case> cases = {
        {0.2f, 0.3025f},       // 7.5625 * 0.04
        {0.6f, 0.7725f},       // 7.5625 (0.6 - 6/11)^2 + 0.75
        {0.85f, 0.94515625f},  // 7.5625 (0.85 - 9/11)^2 + 0.9375
        {0.97f, 0.98618125f},  // 7.5625 (0.97 - 21/22)^2 + 0.984375
        {4.0f / 11.0f, 1.0f}, {8.0f / 11.0f, 1.0f}, {10.0f / 11.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Ease::bounceOut(c.t), c.expected, 2e-6f);
    }
    for (float b : {Ease::B1, Ease::B2, Ease::B4}) {
        SCOPED_TRACE(b);
        // nextafter gives the largest float below b, so the two calls fall on either side of the
        // breakpoint. A jump between the pieces would show as a difference far above the
        // tolerance.
        EXPECT_NEAR(Ease::bounceOut(std::nextafter(b, 0.0f)), Ease::bounceOut(b), 1e-5f);
    }
}

TEST(Ease, ElasticAndBackCurvesLeaveTheUnitRangeBetweenTheirEnds) {
    struct Case {
        const char* name;
        Curve curve;
        float min;
        float max;
    };
    const std::vector<Case> cases = {
        {"elasticIn", Ease::elasticIn, -0.17f, 1.0f},
        {"elasticOut", Ease::elasticOut, 0.0f, 1.17f},
        {"elasticInOut", Ease::elasticInOut, -0.097f, 1.073f},
        {"backIn", Ease::backIn, -0.1f, 1.0f},
        {"backOut", Ease::backOut, 0.0f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both extremes start from the value at t = 0, so the loop can begin at k = 1. It ends at
        // k = 1000, which is exactly t = 1.
        float lo = c.curve(0.0f);
        float hi = lo;
        for (int k = 1; k <= 1000; ++k) {
            const float v = c.curve(static_cast<float>(k) / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The tolerance is wide because the expected extremes are rounded and the samples, 0.001
        // apart, can miss the true peak by a little.
        EXPECT_NEAR(lo, c.min, 0.005f);
        EXPECT_NEAR(hi, c.max, 0.005f);
    }
}

}  // namespace
}  // namespace Tollbrook
