/*
 * Adding a negative amount lowers the booked total; nothing stops at zero.
 */
#include "progression/AchievementEntity.h"

#include "platform/base/Numbers.h"

namespace Tollbrook {

void AchievementEntity::Add(int32_t v) {
    m_Value = platform::Numbers::WrapAdd(m_Value, v);
}

}  // namespace Tollbrook
