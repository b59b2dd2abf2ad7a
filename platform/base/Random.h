#pragma once

#include <memory>

#include "platform/base/RandomSource.h"

namespace platform {

// The process-wide random source game code draws from. The application sets it at start (seeded from
// --seed); until then it is a SeededRandom with seed 0.
class Random {
public:
    static RandomSource& source();
    // nullptr restores the default seeded source.
    static void SetSource(std::shared_ptr<RandomSource> source);

    static float Value() { return source().Value(); }
    static float ValueExclusive() { return source().ValueExclusive(); }
    static int Range(int min, int maxExclusive) { return source().Range(min, maxExclusive); }
    static float Range(float min, float max) { return source().Range(min, max); }
};

}  // namespace platform
