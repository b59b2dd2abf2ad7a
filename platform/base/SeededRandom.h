#pragma once

#include <cstdint>

#include "platform/base/RandomSource.h"

namespace platform {

// Deterministic draws from a 64-bit seed (splitmix64), so a seed replays a run exactly.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : m_state(seed) {}

    float Value() override;
    float ValueExclusive() override;
    int Range(int min, int maxExclusive) override;

    uint64_t NextBits();

    // The mappings from one raw 64-bit draw, public so their ends can be checked.
    // [0, 2^24] scaled by 2^24: raw 0 gives exactly 0 and the top raw value exactly 1.
    static float UnitInclusive(uint64_t raw);
    // [0, 2^24) scaled by 2^24.
    static float UnitExclusive(uint64_t raw);
    // [0, span) by multiply-high; span is at most 2^32, so the bias is below 2^-32.
    static uint64_t Below(uint64_t raw, uint64_t span);

private:
    uint64_t m_state;
};

}  // namespace platform
