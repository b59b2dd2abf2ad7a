#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Vector.h"

// Shared by the two textured-quad number labels.
namespace Tollbrook::QuadDigits {

// Number of decimal digits; values below 1 count one digit, as the labels draw them as 0.
inline int Count(int value) {
    int count = 1;
    for (int64_t bound = 10; bound <= value; bound *= 10) ++count;
    return count;
}

// The digit of place `place` (0 the units): 0 for the value 0, -1 when 10^place exceeds the value.
inline int At(int value, int place) {
    if (value == 0) return 0;
    if (place < 0) return -1;
    int64_t power = 1;
    for (int i = 0; i < place; ++i) {
        power *= 10;
        if (power > value) return -1;
    }
    if (power > value) return -1;
    return static_cast<int>((value / power) % 10);
}

// Four digit cells per row, 0.21875 apart, rows at 0.75, 0.5 and 0.25.
inline constexpr std::array<platform::Vector2, 10> kDefaultOffsets = [] {
    std::array<platform::Vector2, 10> cells{};
    for (int d = 0; d < 10; ++d)
        cells[static_cast<size_t>(d)] = {0.21875f * static_cast<float>(d % 4),
                                         0.75f - 0.25f * static_cast<float>(d / 4)};
    return cells;
}();

}  // namespace Tollbrook::QuadDigits
