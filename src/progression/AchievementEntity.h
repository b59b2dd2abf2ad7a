#pragma once

#include <cstdint>

#include "foundation/Nullable.h"
#include "progression/AchievementType.h"

namespace Tollbrook {

// One town-record accumulator of a shift: the amount booked for a counted event and target.
class AchievementEntity : public Nullable {
public:
    AchievementEntity(Tollbrook::AchievementType type, int32_t targetID, int32_t value)
        : m_AchievementType(type), m_TargetID(targetID), m_Value(value) {}

    Tollbrook::AchievementType AchievementType() const { return m_AchievementType; }
    // The town, material, decoration, drink or side-dish id it was booked for; 0 for none.
    int32_t TargetID() const { return m_TargetID; }
    int32_t Value() const { return m_Value; }

    // Wraps at the 32-bit ends as the original's counter does.
    void Add(int32_t v);

private:
    Tollbrook::AchievementType m_AchievementType;
    int32_t m_TargetID;
    int32_t m_Value;
};

}  // namespace Tollbrook
