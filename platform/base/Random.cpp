/*
 * Holds the shared source in a function-local static, built on first use, so draws work before
 * SetSource is called.
 */
#include "platform/base/Random.h"

#include "platform/base/SeededRandom.h"

namespace platform {
namespace {

std::shared_ptr<RandomSource>& Slot() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(0);
    return source;
}

}  // namespace

RandomSource& Random::source() {
    return *Slot();
}

// Replacing the source may destroy the old one, so references from source() should not be kept.
void Random::SetSource(std::shared_ptr<RandomSource> source) {
    Slot() = source ? std::move(source) : std::make_shared<SeededRandom>(0);
}

}  // namespace platform
