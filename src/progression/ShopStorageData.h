#pragma once

#include <cstdint>

#include "foundation/Nullable.h"
#include "platform/base/DateTime.h"

namespace Tollbrook {

// The purchase counter of one shop row: when the last counted purchase was (local time) and how many
// were counted.
class ShopStorageData : public Nullable {
public:
    ShopStorageData(platform::DateTime time, int32_t count) : m_time(time), m_count(count) {}

    platform::DateTime time() const { return m_time; }
    void time(platform::DateTime value) { m_time = value; }
    int32_t count() const { return m_count; }
    void count(int32_t value) { m_count = value; }

    // Counts one purchase now. The count wraps at the top of the 32-bit range.
    void Purchase();

private:
    platform::DateTime m_time;
    int32_t m_count = 0;
};

}  // namespace Tollbrook
