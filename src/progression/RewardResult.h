#pragma once

#include <cstdint>

#include "foundation/Nullable.h"
#include "progression/RewardType.h"

namespace Tollbrook {

// One granted reward as the common reward popup shows it.
class RewardResult : public Nullable {
public:
    RewardResult(Tollbrook::RewardType type, int32_t id, int32_t value);

    Tollbrook::RewardType RewardType() const { return m_RewardType; }
    int32_t ID() const { return m_ID; }
    int32_t Value() const { return m_Value; }

private:
    Tollbrook::RewardType m_RewardType;
    int32_t m_ID;
    int32_t m_Value;
};

}  // namespace Tollbrook
