#pragma once

#include <cstdint>

#include "platform/base/DateTime.h"

namespace Tollbrook {

// A millisecond clock with an offset for lining up with a server's time. With the start offset a read is
// the local wall-clock time taken as UTC, less 9 hours, in milliseconds since 1970.
class Timef {
public:
    // Minus the milliseconds from year 1 to 1970, minus 9 hours.
    static constexpr int64_t kStartSyncPrefix = -62'135'629'200'000;
    static inline int64_t timeSyncPrefix = kStartSyncPrefix;

    Timef() = delete;

    static int64_t timestamp();
    // Sets the offset so that a read at this moment gives `value`.
    static void timestamp(int64_t value);
    // 1970-01-01 00:00:00 plus timestamp / 1000 seconds.
    static platform::DateTime time();
    // 1970-01-01 00:00:00 plus `timestamp` seconds, whole milliseconds kept; a negative number counts as 0.
    static platform::DateTime ToDateTime(double timestamp);
    static int64_t ToTimestamp(platform::DateTime time);
};

}  // namespace Tollbrook
