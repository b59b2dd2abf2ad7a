/*
 * Checks that the clock gives local time, using a zone nine hours ahead of UTC.
 */
#include "platform/base/SystemClock.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

namespace platform {
namespace {

TEST(SystemClock, ReadsLocalWallClockTime) {
    setenv("TZ", "JST-9", 1);
    tzset();
    SystemClock clock;
    const time_t before = time(nullptr);
    const DateTime now = clock.Now();
    const DateTime utc = DateTime::FromUnixSeconds(before);
    const double hoursAhead = (now - utc).TotalHours();
    EXPECT_GE(hoursAhead, 9.0);
    // The whole-second reading comes first, so the gap can only exceed nine hours; five seconds
    // are allowed.
    EXPECT_LT(hoursAhead, 9.0 + 5.0 / 3600);
    EXPECT_LE(now, clock.Now());
}

}  // namespace
}  // namespace platform
