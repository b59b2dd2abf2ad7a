#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "platform/base/RandomSource.h"

namespace platform {

// Raised when a scripted source is asked for more draws than its script holds.
class RandomScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Returns queued values for Value() in order; Range draws derive from them. Tests use it to choose the
// order, the guest, the VIP and every other pick.
class ScriptedRandom : public RandomSource {
public:
    enum class WhenEmpty { Throw, RepeatLast };

    ScriptedRandom() = default;
    explicit ScriptedRandom(std::initializer_list<float> values, WhenEmpty whenEmpty = WhenEmpty::Throw);

    float Value() override;

    void Push(float value) { m_values.push_back(value); }
    void whenEmpty(WhenEmpty mode) { m_whenEmpty = mode; }
    size_t drawCount() const { return m_draws; }
    size_t remaining() const { return m_values.size() - m_next; }

private:
    std::vector<float> m_values;
    size_t m_next = 0;
    size_t m_draws = 0;
    WhenEmpty m_whenEmpty = WhenEmpty::Throw;
};

}  // namespace platform
