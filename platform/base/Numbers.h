#pragma once

#include <cstdint>

#include "platform/base/ArithmeticError.h"

namespace platform {

// The C# number rules the game relies on, spelled out so that C++ never meets signed overflow or an
// out-of-range float-to-int conversion. Single-precision helpers stay in float.
class Numbers {
public:
    static constexpr float kPi = 3.1415927f;

    // Wrap-around arithmetic, as C# unchecked ints.
    static int32_t WrapAdd(int32_t a, int32_t b);
    static int32_t WrapSubtract(int32_t a, int32_t b);
    static int32_t WrapMultiply(int32_t a, int32_t b);
    static int64_t WrapAdd(int64_t a, int64_t b);
    static int64_t WrapSubtract(int64_t a, int64_t b);
    static int64_t WrapMultiply(int64_t a, int64_t b);
    static int32_t WrapNegate(int32_t a);
    // (int)someLong: keeps the low 32 bits.
    static int32_t NarrowToInt32(int64_t value);

    // C# `/` and `%`: truncate toward zero. A zero divisor raises ArithmeticError; MinValue / -1 wraps to
    // MinValue and MinValue % -1 is 0, where C++ would be undefined.
    static int32_t Divide(int32_t a, int32_t b);
    static int32_t Remainder(int32_t a, int32_t b);
    static int64_t Divide(int64_t a, int64_t b);
    static int64_t Remainder(int64_t a, int64_t b);

    // (int)x: truncates; NaN or out of range gives INT32_MIN, as the game's own numbers show.
    static int32_t TruncateToInt32(float x);
    static int32_t TruncateToInt32(double x);
    // (long)x: truncates; NaN or out of range gives INT64_MIN.
    static int64_t TruncateToInt64(float x);
    static int64_t TruncateToInt64(double x);

    // Round half to even; NaN or out of range gives INT32_MIN.
    static int32_t RoundToInt(float x);
    // Convert.ToInt32(double): round half to even; out of range saturates; NaN gives INT32_MIN.
    static int32_t ConvertToInt32(double x);
    // Round half to even, staying in float (whole numbers only).
    static float Round(float x);

    // `a < b ? a : b`, so Min(1, NaN) is NaN (std::min would give 1).
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    static int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
    static int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }

    static float Clamp(float value, float min, float max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static float Clamp01(float value);
    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

    // The game's trigonometry goes through double and back, as its runtime did.
    static float Cos(float x);
    static float Sin(float x);
    static float Sqrt(float x);
    static float Abs(float x);
    static float Floor(float x);
    static float Ceil(float x);
    // C# float `%`: the sign follows the dividend.
    static float Remainder(float a, float b);
    // Wraps t into [0, length), also for negative t.
    static float Repeat(float t, float length);
};

}  // namespace platform
