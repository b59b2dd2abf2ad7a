/*
 * Reads the system's real-time clock and returns it as local time.
 */
#include "platform/base/SystemClock.h"

#include <time.h>

namespace platform {

DateTime SystemClock::Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Nanoseconds are divided down to 100-nanosecond ticks.
    const DateTime utc = DateTime::FromUnixSeconds(static_cast<int64_t>(now.tv_sec))
                             .AddTicks(static_cast<int64_t>(now.tv_nsec) / 100);
    return DateTime::UtcToLocal(utc);
}

}  // namespace platform
