/*
 * Computes the easing curves as plain functions of t, with no shared state. Several in-out curves
 * join two half-size pieces that both give 0.5 at t = 0.5, while others, such as sineInOut, are a
 * single expression. The square roots in the circ curves need t in range: circIn, for one, yields
 * NaN above 1.
 */
#include "widgets/Ease.h"

#include <cmath>

namespace Tollbrook {

namespace {
constexpr float kBounce = 7.5625f;
// Sets how far the back curves pull past their ends: backIn bottoms out at about -0.1 near t =
// 0.42.
constexpr float kBack = 1.70158f;
// Has to stay kBack + 1, because backIn(1) is the difference of the two and must be 1.
constexpr float kBackPlusOne = 2.70158f;

float Pow2(float x) {
    return std::exp2(x);
}
}  // namespace

float Ease::linear(float t) {
    return t;
}

float Ease::quadIn(float t) {
    return t * t;
}

float Ease::quadOut(float t) {
    return -t * (t - 2.0f);
}

float Ease::quadInOut(float t) {
    if (t <= 0.5f) return 2.0f * t * t;
    const float u = t - 1.0f;
    return 1.0f - 2.0f * u * u;
}

float Ease::cubeIn(float t) {
    return t * t * t;
}

float Ease::cubeOut(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float Ease::cubeInOut(float t) {
    if (t <= 0.5f) return 4.0f * t * t * t;
    const float u = t - 1.0f;
    return 4.0f * u * u * u + 1.0f;
}

float Ease::quartIn(float t) {
    return t * t * t * t;
}

float Ease::quartOut(float t) {
    const float u = t - 1.0f;
    return 1.0f - u * u * u * u;
}

float Ease::quartInOut(float t) {
    if (t <= 0.5f) return 8.0f * t * t * t * t;
    // u runs from -1 to 0 over the second half, so this piece starts at 0.5 and ends at 1.
    const float u = t * 2.0f - 2.0f;
    return 0.5f * (1.0f - u * u * u * u) + 0.5f;
}

float Ease::quintIn(float t) {
    return t * t * t * t * t;
}

float Ease::quintOut(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}

float Ease::quintInOut(float t) {
    float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u * u * u;
    u -= 2.0f;
    return 0.5f * (u * u * u * u * u + 2.0f);
}

float Ease::sineIn(float t) {
    return 1.0f - std::cos(t * PI2);
}

float Ease::sineOut(float t) {
    return std::sin(t * PI2);
}

float Ease::sineInOut(float t) {
    return 0.5f - 0.5f * std::cos(t * PI);
}

// Four parabolas of equal curvature, centred at 0, B3, B5 and B6 and lifted so that neighbours
// meet at 1. At t = B1 the first gives 7.5625 * 16/121 = 1 and the second 7.5625 * 4/121 + 0.75 =
// 1.
float Ease::bounceOut(float t) {
    if (t < B1) return kBounce * t * t;
    if (t < B2) {
        const float u = t - B3;
        return kBounce * u * u + 0.75f;
    }
    if (t < B4) {
        const float u = t - B5;
        return kBounce * u * u + 0.9375f;
    }
    const float u = t - B6;
    return kBounce * u * u + 0.984375f;
}

float Ease::bounceIn(float t) {
    return 1.0f - bounceOut(1.0f - t);
}

// Each half runs a whole bounce at double speed: t = 0.25 takes bounceOut(0.5) = 0.765625 and
// returns 0.1171875.
float Ease::bounceInOut(float t) {
    if (t < 0.5f) return 0.5f * (1.0f - bounceOut(1.0f - t * 2.0f));
    return 0.5f * bounceOut(t * 2.0f - 1.0f) + 0.5f;
}

float Ease::circIn(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}

float Ease::circOut(float t) {
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}

float Ease::circInOut(float t) {
    if (t <= 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
    const float u = t * 2.0f - 2.0f;
    return 0.5f * (1.0f + std::sqrt(1.0f - u * u));
}

float Ease::expoIn(float t) {
    return Pow2(10.0f * (t - 1.0f));
}

float Ease::expoOut(float t) {
    return 1.0f - Pow2(-10.0f * t);
}

// The halves meet at 0.5; the ends miss 0 and 1 by 2^-11, half the gap of expoIn.
float Ease::expoInOut(float t) {
    if (t < 0.5f) return 0.5f * Pow2(10.0f * (t * 2.0f - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (t * 2.0f - 1.0f)));
}

float Ease::backIn(float t) {
    return t * t * (kBackPlusOne * t - kBack);
}

float Ease::backOut(float t) {
    const float u = t - 1.0f;
    return 1.0f + u * u * (kBackPlusOne * u + kBack);
}

float Ease::backInOut(float t) {
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * (kBackPlusOne * u - kBack);
    const float v = u - 2.0f;
    return 1.0f + 0.5f * v * v * (kBackPlusOne * v + kBack);
}

// The coefficients add up to 1 (33 - 59 + 32 - 5), which makes the curve end at 1; changing one
// means balancing another.
float Ease::elasticIn(float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 33.0f * t3 * t2 - 59.0f * t2 * t2 + 32.0f * t3 - 5.0f * t2;
}

float Ease::elasticOut(float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 33.0f * t3 * t2 - 106.0f * t2 * t2 + 126.0f * t3 - 67.0f * t2 + 15.0f * t;
}

float Ease::elasticInOut(float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 71.25f * t3 * t2 - 176.5f * t2 * t2 + 145.5f * t3 - 43.0f * t2 + 3.75f * t;
}

float Ease::smoothstep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// With s above 0 the value is negative between t = 0 and s / (s + 1), then climbs to 1.
float Ease::overshootEaseOut(float t, float s) {
    return (s + 1.0f) * t * t * t - s * t * t;
}

// Equal to 0.5 + 4 * (t - 0.5)^3, hence the zero slope in the middle.
float Ease::shpocher(float t) {
    return 4.0f * std::pow(t, 3.0f) - 6.0f * t * t + 3.0f * t;
}

float Ease::shake(float t, int i) {
    return (1.0f - t) * std::cos(static_cast<float>(i) * t);
}

float Ease::cosIn(float t) {
    if (t <= 0.0f) return 1.0f;
    if (t < 1.0f) return std::cos(t * PI * 0.5f);
    // PI2 is rounded, so this is very close to 0 rather than exactly 0.
    return std::cos(PI2);
}

float Ease::cosOut(float t) {
    const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return std::cos((1.0f - c) * PI * 0.5f);
}

}  // namespace Tollbrook
