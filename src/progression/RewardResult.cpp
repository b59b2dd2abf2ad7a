/*
 * Stores the three given values unchanged; no range or type is checked.
 */
#include "progression/RewardResult.h"

namespace Tollbrook {

RewardResult::RewardResult(Tollbrook::RewardType type, int32_t id, int32_t value)
    : m_RewardType(type), m_ID(id), m_Value(value) {}

}  // namespace Tollbrook
