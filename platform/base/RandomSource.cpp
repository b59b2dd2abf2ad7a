/*
 * Default draws built on Value(), so a subclass needs to supply only that.
 */
#include "platform/base/RandomSource.h"

#include <cmath>
#include <cstdint>

namespace platform {

float RandomSource::ValueExclusive() {
    const float value = Value();
    // The negated test also turns NaN into the largest float below 1.
    if (!(value < 1.0f)) return std::nextafter(1.0f, 0.0f);
    return value > 0.0f ? value : 0.0f;
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the full int range overflows int. Range(3, 7) with 0.5 gives 3 +
    // 2 = 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    auto offset = static_cast<uint64_t>(static_cast<double>(ValueExclusive()) * static_cast<double>(span));
    if (offset >= span) offset = span - 1;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace platform
