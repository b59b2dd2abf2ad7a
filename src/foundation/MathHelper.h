#pragma once

namespace Tollbrook {

class MathHelper {
public:
    static constexpr float Pi = 3.141593f;
    static constexpr float HalfPi = 1.570796f;

    MathHelper() = delete;

    // Worked in double, as the original did, then narrowed.
    static float Lerp(float from, float to, float step) {
        const double f = from;
        return static_cast<float>(f + (static_cast<double>(to) - f) * static_cast<double>(step));
    }
};

}  // namespace Tollbrook
