/*
 * Checks the conversions between clock time, millisecond timestamps and dates counted from 1970,
 * with a clock that the tests set by hand. A timestamp is the clock's time plus a static offset,
 * which at the start takes off nine hours.
 */
#include "foundation/Timef.h"

#include <gtest/gtest.h>

#include "platform/base/FixedClock.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

namespace {

class TimefTest : public ::testing::Test {
protected:
    // The offset is static, so one written by an earlier test would shift each time read here.
    void SetUp() override { Timef::timeSyncPrefix = Timef::kStartSyncPrefix; }
    void TearDown() override { Timef::timeSyncPrefix = Timef::kStartSyncPrefix; }

    platform::TestApplication t;
};

}  // namespace

TEST_F(TimefTest, StartOffsetReadsLocalTimeAsUtcLessNineHours) {
    t.clock().Set(platform::DateTime(2024, 3, 1, 9, 0, 0, 250));
    // 2024-03-01 00:00:00.250 UTC in milliseconds since 1970.
    EXPECT_EQ(Timef::timestamp(), 1'709'251'200'250);
    EXPECT_EQ(Timef::time(), platform::DateTime(2024, 3, 1, 0, 0, 0, 250));
}

TEST_F(TimefTest, WrittenTimestampReadsBackAndAdvancesWithTheClock) {
    t.clock().Set(platform::DateTime(2024, 3, 1, 9, 0, 0));
    // Writing changes the offset, not the clock: 2.5 seconds later the same offset gives 1000 +
    // 2500 = 3500.
    Timef::timestamp(1000);
    EXPECT_EQ(Timef::timestamp(), 1000);
    t.clock().Set(platform::DateTime(2024, 3, 1, 9, 0, 2, 500));
    EXPECT_EQ(Timef::timestamp(), 3500);
    EXPECT_EQ(Timef::time(), platform::DateTime(1970, 1, 1, 0, 0, 3, 500));
}

TEST_F(TimefTest, SecondsBecomeDatesFrom1970) {
    struct Case {
        double seconds;
        platform::DateTime want;
    };
    // Negative seconds are held at the start of 1970. Fractions survive: 86,400.25 is one day and
    // 250 milliseconds.
    for (const Case& c : std::vector<Case>{{-5, platform::DateTime(1970, 1, 1)},
                                           {0, platform::DateTime(1970, 1, 1)},
                                           {86'400.25, platform::DateTime(1970, 1, 2, 0, 0, 0, 250)},
                                           {1'709'251'200, platform::DateTime(2024, 3, 1)}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Timef::ToDateTime(c.seconds), c.want);
    }
}

TEST_F(TimefTest, ToTimestampAddsTheOffsetToWholeMilliseconds) {
    EXPECT_EQ(Timef::ToTimestamp(platform::DateTime(1970, 1, 1, 9, 0, 0)), 0);
    // In ticks of 100 ns this is 1970 plus 9,999 ticks plus nine hours (324,000,000,000 ticks).
    // The hours cancel out, and the remaining 0.9999 ms is cut to 0, not rounded to 1.
    EXPECT_EQ(Timef::ToTimestamp(platform::DateTime(int64_t{621'355'968'000'009'999} + 324'000'000'000)), 0);
}
