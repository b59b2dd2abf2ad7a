/*
 * Each draw advances the 64-bit state once and maps the mixed bits to a float or an int.
 */
#include "platform/base/SeededRandom.h"

namespace platform {
namespace {

constexpr uint64_t kUnitSteps = uint64_t{1} << 24;

}  // namespace

uint64_t SeededRandom::NextBits() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t SeededRandom::Below(uint64_t raw, uint64_t span) {
    // The high half of the 128-bit product scales raw: 2^63 with span 6 gives 3.
    return static_cast<uint64_t>((static_cast<unsigned __int128>(raw) * span) >> 64);
}

float SeededRandom::UnitInclusive(uint64_t raw) {
    // One extra step makes 1 reachable; float holds integers up to 2^24 exactly.
    return static_cast<float>(Below(raw, kUnitSteps + 1)) / static_cast<float>(kUnitSteps);
}

float SeededRandom::UnitExclusive(uint64_t raw) {
    // Keeps the top 24 bits, so the largest result is 1 - 2^-24.
    return static_cast<float>(raw >> 40) / static_cast<float>(kUnitSteps);
}

float SeededRandom::Value() {
    return UnitInclusive(NextBits());
}

float SeededRandom::ValueExclusive() {
    return UnitExclusive(NextBits());
}

int SeededRandom::Range(int min, int maxExclusive) {
    // An empty range consumes no draw.
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(NextBits(), span)));
}

}  // namespace platform
