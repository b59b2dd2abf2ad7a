/*
 * Pins down arithmetic whose results C++ leaves undefined or that differ by rounding rule:
 * wrapping, division, float-to-integer conversion and a few float helpers. The expected values
 * follow C# rules, so callers can rely on one answer for overflow, NaN and midpoints. The main
 * thing to keep apart is the conversions, which treat out-of-range input differently: some give
 * the integer minimum, one saturates.
 */
#include "platform/base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Results are taken modulo the type's range, where plain signed overflow would be undefined.
// 2000000000 + 2000000000 is 4000000000, less 4294967296 gives -294967296. The minimum times -1
// wraps back to itself.
TEST(Numbers, WrapsAroundLikeUncheckedCSharp) {
    EXPECT_EQ(Numbers::WrapAdd(kMax32, 1), kMin32);
    EXPECT_EQ(Numbers::WrapSubtract(kMin32, 1), kMax32);
    EXPECT_EQ(Numbers::WrapMultiply(kMax32, 2), -2);
    EXPECT_EQ(Numbers::WrapMultiply(65536, 65536), 0);
    EXPECT_EQ(Numbers::WrapAdd(kMax64, int64_t{1}), kMin64);
    EXPECT_EQ(Numbers::WrapSubtract(kMin64, int64_t{1}), kMax64);
    EXPECT_EQ(Numbers::WrapMultiply(kMin64, int64_t{-1}), kMin64);
    EXPECT_EQ(Numbers::WrapAdd(2000000000, 2000000000), -294967296);
}

// 4294967296 is 2 to the 32nd, so adding 5 leaves just 5 in the low half, and 2147483648 sets only
// the sign bit, giving the minimum.
TEST(Numbers, NarrowingKeepsTheLowBits) {
    EXPECT_EQ(Numbers::NarrowToInt32(int64_t{4294967296} + 5), 5);
    EXPECT_EQ(Numbers::NarrowToInt32(int64_t{2147483648}), kMin32);
    EXPECT_EQ(Numbers::NarrowToInt32(int64_t{-1}), -1);
    EXPECT_EQ(Numbers::NarrowToInt32(int64_t{-4294967297}), -1);
}

// Quotient and remainder must agree, with quotient times divisor plus remainder giving the
// dividend back: -3 * 2 + -1 is -7. The minimum divided by -1 does not fit and is undefined for
// the built-in operators, so it is pinned to the minimum with remainder 0.
TEST(Numbers, IntegerDivisionTruncatesTowardZero) {
    struct Case {
        int32_t a, b, quotient, remainder;
    };
    const std::vector<Case> cases = {
        {-5, 1000, 0, -5},       {7, 2, 3, 1},           {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
        {kMin32, -1, kMin32, 0}, {kMin32, 1, kMin32, 0}, {0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(Numbers::Divide(c.a, c.b), c.quotient);
        EXPECT_EQ(Numbers::Remainder(c.a, c.b), c.remainder);
    }
    EXPECT_EQ(Numbers::Divide(kMin64, int64_t{-1}), kMin64);
    EXPECT_EQ(Numbers::Remainder(kMin64, int64_t{-1}), 0);
    EXPECT_EQ(Numbers::Remainder(int64_t{-5}, int64_t{1000}), -5);
}

// Built-in integer division by zero is undefined and often ends the process, so both widths must
// throw before dividing.
TEST(Numbers, DivisionByZeroRaisesArithmeticError) {
    EXPECT_THROW(Numbers::Divide(1, 0), ArithmeticError);
    EXPECT_THROW(Numbers::Remainder(1, 0), ArithmeticError);
    EXPECT_THROW(Numbers::Divide(int64_t{1}, int64_t{0}), ArithmeticError);
    EXPECT_THROW(Numbers::Remainder(int64_t{1}, int64_t{0}), ArithmeticError);
}

// The range applies to the truncated value: 2147483647.9 still fits, while 2147483648.0 does not
// and gives the minimum. -2147483648.9 reaches the same number legitimately, by dropping its
// fraction.
TEST(Numbers, TruncationGivesInt32MinimumForNaNAndOutOfRange) {
    struct Case {
        double x;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {2.9, 2},
        {-2.9, -2},
        {std::nan(""), kMin32},
        {2147483647.9, kMax32},
        {2147483648.0, kMin32},
        {-2147483648.9, kMin32},
        {-2147483649.0, kMin32},
        {1e300, kMin32},
        {-std::numeric_limits<double>::infinity(), kMin32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Numbers::TruncateToInt32(c.x), c.expected);
    }
    EXPECT_EQ(Numbers::TruncateToInt32(kNaN), kMin32);
    EXPECT_EQ(Numbers::TruncateToInt32(3e9f), kMin32);
    EXPECT_EQ(Numbers::TruncateToInt32(-2147483648.0f), kMin32);
    EXPECT_EQ(Numbers::TruncateToInt32(-7.5f), -7);
}

// The int64_t limit is about 9.22e18, so 9.3e18 is already too large. 1e10 is exact even as a
// float, which allows the exact comparison.
TEST(Numbers, Int64TruncationIsCheckedToo) {
    EXPECT_EQ(Numbers::TruncateToInt64(1e10), int64_t{10000000000});
    EXPECT_EQ(Numbers::TruncateToInt64(-1e10f), int64_t{-10000000000});
    EXPECT_EQ(Numbers::TruncateToInt64(kNaN), kMin64);
    EXPECT_EQ(Numbers::TruncateToInt64(9.3e18), kMin64);
    EXPECT_EQ(Numbers::TruncateToInt64(1e19f), kMin64);
}

// 0.57f is stored slightly below 0.57. In float the product rounds up to exactly 57, but in double
// it stays near 56.9999993 and truncates to 56, so widening the operands changes the result.
TEST(Numbers, SinglePrecisionProductTruncatesInFloat) {
    const float price = 0.57f;
    EXPECT_EQ(Numbers::TruncateToInt32(100 * price), 57);
    EXPECT_EQ(Numbers::TruncateToInt32(100.0 * static_cast<double>(price)), 56);
}

// Midpoints go to the even neighbour, 12.5 to 12 and 13.5 to 14. NaN and values beyond the range
// give the minimum, even for a large positive input such as 3e9.
TEST(Numbers, RoundToIntRoundsHalfToEven) {
    struct Case {
        float x;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {12.5f, 12},     {13.5f, 14}, {-2.5f, -2}, {-3.5f, -4},    {0.5f, 0},      {1.5f, 2},
        {2.4999998f, 2}, {2.6f, 3},   {-2.6f, -3}, {kNaN, kMin32}, {3e9f, kMin32}, {-0.4f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Numbers::RoundToInt(c.x), c.expected);
    }
}

// Unlike RoundToInt, too large a value stops at the maximum: 5e9 gives kMax32. 2147483647.5 would
// round to the even 2147483648, which does not fit, so it saturates as well. NaN still gives the
// minimum.
TEST(Numbers, ConvertToInt32RoundsHalfToEvenAndSaturates) {
    struct Case {
        double x;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {12.5, 12},
        {13.5, 14},
        {-2.5, -2},
        {2147483647.4, kMax32},
        {2147483647.5, kMax32},
        {5e9, kMax32},
        {-5e9, kMin32},
        {-2147483648.5, kMin32},
        {std::nan(""), kMin32},
        {std::numeric_limits<double>::infinity(), kMax32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Numbers::ConvertToInt32(c.x), c.expected);
    }
}

// A comparison with NaN is false, and the second argument is then returned. The order of arguments
// therefore matters: Min(1, NaN) is NaN but Min(NaN, 1) is 1.
TEST(Numbers, MinAndMaxFollowTheComparisonWithNaN) {
    EXPECT_TRUE(std::isnan(Numbers::Min(1.0f, kNaN)));
    EXPECT_EQ(Numbers::Min(kNaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(Numbers::Max(1.0f, kNaN)));
    EXPECT_EQ(Numbers::Min(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Numbers::Max(2, 3), 3);
}

// Lerp limits its factor to 0..1, so a factor of 2 stops at 20, while the unclamped form runs on
// to 10 + 10 * 2 = 30.
TEST(Numbers, ClampAndLerpStayInRange) {
    EXPECT_EQ(Numbers::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Numbers::Clamp(-5.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_EQ(Numbers::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Numbers::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Numbers::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_EQ(Numbers::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Numbers::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
}

// Exact equality is intended: the cosine is computed in double and narrowed once, and a
// single-precision cosine could differ in the last bit.
TEST(Numbers, CosineGoesThroughDouble) {
    EXPECT_EQ(Numbers::Cos(Numbers::kPi), static_cast<float>(std::cos(static_cast<double>(3.1415927f))));
    EXPECT_EQ(Numbers::kPi, 3.1415927f);
    EXPECT_EQ(Numbers::Cos(0.0f), 1.0f);
}

// Remainder keeps the dividend's sign, as -5.5 is -2 * 2 - 1.5. Repeat folds into the range from 0
// up to the length instead, so -0.5 becomes 1.5.
TEST(Numbers, FloatRemainderFollowsTheDividend) {
    EXPECT_EQ(Numbers::Remainder(-5.5f, 2.0f), -1.5f);
    EXPECT_EQ(Numbers::Remainder(5.5f, -2.0f), 1.5f);
    EXPECT_EQ(Numbers::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_EQ(Numbers::Repeat(5.0f, 2.0f), 1.0f);
}

// NaN passes through because the result is still a float, whereas RoundToInt has to map it to an
// integer.
TEST(Numbers, RoundStaysInFloat) {
    EXPECT_EQ(Numbers::Round(2.5f), 2.0f);
    EXPECT_EQ(Numbers::Round(3.5f), 4.0f);
    EXPECT_TRUE(std::isnan(Numbers::Round(kNaN)));
}

}  // namespace
}  // namespace platform
