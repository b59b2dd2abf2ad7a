/*
 * Integer arithmetic, float-to-int conversion and rounding with a defined result even where the
 * plain C++ operation would be undefined. Wrapping operations pass through unsigned types, while
 * conversions to int test the range before they cast. No state is kept, so calls need no order,
 * and a zero integer divisor is the one input that throws.
 */
#include "platform/base/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

// Integral values of double, so these bounds are exact: anything strictly inside truncates into range.
constexpr double kInt32Low = -2147483649.0;
constexpr double kInt32High = 2147483648.0;
constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63

int32_t CheckedTruncate32(double x) {
    // NaN fails both comparisons, so the negated test catches it together with out-of-range
    // values; -2147483648.5 is inside the bounds and truncates to -2147483648.
    if (!(x > kInt32Low && x < kInt32High)) return kInt32Min;
    return static_cast<int32_t>(x);
}

int64_t CheckedTruncate64(double x) {
    // The low end is inclusive because -2^63 is itself a valid int64 and no double lies just below
    // it that would truncate to it.
    if (!(x >= -kInt64Limit && x < kInt64Limit)) return kInt64Min;
    return static_cast<int64_t>(x);
}

// Exact for every double: the fractional part of a whole-or-half value is computed without error.
double RoundHalfEven(double x) {
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // An exact half goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and
    // becomes 4, -2.5 has floor -3 and becomes -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

// Unsigned addition wraps modulo 2^32, so 2147483647 + 1 gives -2147483648.
int32_t Numbers::WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Numbers::WrapSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t Numbers::WrapMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int64_t Numbers::WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t Numbers::WrapSubtract(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t Numbers::WrapMultiply(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
int32_t Numbers::WrapNegate(int32_t a) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

int32_t Numbers::NarrowToInt32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

int32_t Numbers::Divide(int32_t a, int32_t b) {
    if (b == 0) throw ArithmeticError("Numbers::Divide: division by zero");
    // The minimum divided by -1 does not fit in int32, so this divisor must not reach the
    // operator.
    if (b == -1) return WrapNegate(a);
    return a / b;
}

int32_t Numbers::Remainder(int32_t a, int32_t b) {
    if (b == 0) throw ArithmeticError("Numbers::Remainder: division by zero");
    if (b == -1) return 0;
    return a % b;
}

int64_t Numbers::Divide(int64_t a, int64_t b) {
    if (b == 0) throw ArithmeticError("Numbers::Divide: division by zero");
    // Subtracting from zero with wrap-around negates, and leaves the int64 minimum as it is.
    if (b == -1) return WrapSubtract(int64_t{0}, a);
    return a / b;
}

int64_t Numbers::Remainder(int64_t a, int64_t b) {
    if (b == 0) throw ArithmeticError("Numbers::Remainder: division by zero");
    if (b == -1) return 0;
    return a % b;
}

int32_t Numbers::TruncateToInt32(float x) {
    return CheckedTruncate32(static_cast<double>(x));
}
int32_t Numbers::TruncateToInt32(double x) {
    return CheckedTruncate32(x);
}
int64_t Numbers::TruncateToInt64(float x) {
    return CheckedTruncate64(static_cast<double>(x));
}
int64_t Numbers::TruncateToInt64(double x) {
    return CheckedTruncate64(x);
}

int32_t Numbers::RoundToInt(float x) {
    if (std::isnan(x)) return kInt32Min;
    // An infinity stays infinite through the rounding and then fails the range check.
    return CheckedTruncate32(RoundHalfEven(static_cast<double>(x)));
}

int32_t Numbers::ConvertToInt32(double x) {
    if (std::isnan(x)) return kInt32Min;
    const double rounded = RoundHalfEven(x);
    // The limits are tested after rounding: 2147483647.5 rounds to 2147483648, which would not fit
    // the cast.
    if (rounded <= -2147483648.0) return kInt32Min;
    if (rounded >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

float Numbers::Round(float x) {
    if (!std::isfinite(x)) return x;
    return static_cast<float>(RoundHalfEven(static_cast<double>(x)));
}

// A NaN value fails both comparisons and is returned unchanged.
float Numbers::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int32_t Numbers::Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Numbers::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Numbers::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Numbers::Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Numbers::Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Numbers::Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float Numbers::Abs(float x) {
    return std::fabs(x);
}
float Numbers::Floor(float x) {
    return std::floor(x);
}
float Numbers::Ceil(float x) {
    return std::ceil(x);
}

float Numbers::Remainder(float a, float b) {
    return std::fmod(a, b);
}

float Numbers::Repeat(float t, float length) {
    // Floor rather than truncation brings negative t up: t = -1 with length 3 gives -1 + 3 = 2.
    // The clamp catches results that rounding pushes outside.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

}  // namespace platform
