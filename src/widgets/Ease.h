#pragma once

namespace Tollbrook {

// Easing curves: each maps a normalised time t (normally 0 to 1) to a progress value. Single-precision
// throughout; only cosIn and cosOut clamp t, and the exponential curves keep their 2^-10 ends on purpose.
class Ease {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float PI2 = 1.5707964f;
    // Breakpoints of the four-segment bounce.
    static constexpr float B1 = 4.0f / 11.0f;
    static constexpr float B2 = 8.0f / 11.0f;
    static constexpr float B3 = 6.0f / 11.0f;
    static constexpr float B4 = 10.0f / 11.0f;
    static constexpr float B5 = 9.0f / 11.0f;
    static constexpr float B6 = 21.0f / 22.0f;

    Ease() = delete;

    static float linear(float t);

    static float quadIn(float t);
    static float quadOut(float t);
    static float quadInOut(float t);
    static float cubeIn(float t);
    static float cubeOut(float t);
    static float cubeInOut(float t);
    static float quartIn(float t);
    static float quartOut(float t);
    static float quartInOut(float t);
    static float quintIn(float t);
    static float quintOut(float t);
    static float quintInOut(float t);

    static float sineIn(float t);
    static float sineOut(float t);
    static float sineInOut(float t);

    static float bounceIn(float t);
    static float bounceOut(float t);
    static float bounceInOut(float t);

    static float circIn(float t);
    static float circOut(float t);
    static float circInOut(float t);

    static float expoIn(float t);
    static float expoOut(float t);
    static float expoInOut(float t);

    static float backIn(float t);
    static float backOut(float t);
    static float backInOut(float t);

    // Fifth-degree polynomials standing in for the elastic curves.
    static float elasticIn(float t);
    static float elasticOut(float t);
    static float elasticInOut(float t);

    static float smoothstep(float t);
    static float overshootEaseOut(float t, float s);
    // A rise with a flat point at t = 0.5.
    static float shpocher(float t);
    // A swing of integer frequency i that dies out towards t = 1.
    static float shake(float t, int i);
    // Falls from 1 to 0 over 0..1.
    static float cosIn(float t);
    // Rises from 0 to 1 over 0..1.
    static float cosOut(float t);
};

}  // namespace Tollbrook
