/*
 * Plays back a fixed list of values, then throws or repeats the last one.
 */
#include "platform/base/ScriptedRandom.h"

#include <string>

namespace platform {

ScriptedRandom::ScriptedRandom(std::initializer_list<float> values, WhenEmpty whenEmpty)
    : m_values(values), m_whenEmpty(whenEmpty) {}

float ScriptedRandom::Value() {
    if (m_next < m_values.size()) {
        ++m_draws;
        return m_values[m_next++];
    }
    // An empty script throws even in this mode. Repeats count as draws but leave m_next at the
    // end.
    if (m_whenEmpty == WhenEmpty::RepeatLast && !m_values.empty()) {
        ++m_draws;
        return m_values.back();
    }
    throw RandomScriptError("ScriptedRandom: the script ran out after " + std::to_string(m_values.size()) +
                            " values");
}

}  // namespace platform
