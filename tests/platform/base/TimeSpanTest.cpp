/*
 * Checks a signed time span counted in ticks, 10000 to the millisecond: its split into components,
 * its totals, its text form and its conversion from seconds. Results beyond the range stop at the
 * largest or smallest span instead of wrapping round.
 */
#include "platform/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

TEST(TimeSpan, ComponentsAndTotals) {
    // One of each unit and a half: 86400 + 3600 + 60 + 1 + 0.5 seconds.
    const TimeSpan span = TimeSpan::FromSeconds(90061.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_EQ(span.TotalSeconds(), 90061.5);
    EXPECT_EQ(span.TotalMinutes(), 90061.5 / 60);
    EXPECT_EQ(span.TotalHours(), 90061.5 / 3600);
    EXPECT_EQ(span.TotalDays(), 90061.5 / 86400);
    EXPECT_EQ(span.ToString(), "1.01:01:01.5000000");
}

TEST(TimeSpan, NegativeSpansHaveNegativeComponents) {
    // Four arguments start with days, three with hours. The sign goes to every component, and the
    // total is -(120 + 30 + 0.25) minutes.
    const TimeSpan span = -TimeSpan(0, 2, 30, 15);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_EQ(span.Seconds(), -15);
    EXPECT_EQ(span.TotalMinutes(), -150.25);
    EXPECT_EQ(span.ToString(), "-02:30:15");
}

TEST(TimeSpan, FromSecondsRoundsToMillisecondsAndSaturates) {
    struct Case {
        double seconds;
        TimeSpan expected;
    };
    // Halves round away from zero: 0.0005 s is half a millisecond and becomes a whole one, 10000
    // ticks, in either direction. Not-a-number becomes zero.
    const std::vector<Case> cases = {
        {10, TimeSpan(0, 0, 10)},
        {0.0004, TimeSpan::Zero()},
        {0.0005, TimeSpan::FromTicks(10000)},
        {-0.0005, TimeSpan::FromTicks(-10000)},
        {1e300, TimeSpan::MaxValue()},
        {-1e300, TimeSpan::MinValue()},
        {std::nan(""), TimeSpan::Zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeSpan::FromSeconds(c.seconds), c.expected);
    }
    EXPECT_EQ(TimeSpan::FromSeconds(10).TotalSeconds(), 10.0);
    EXPECT_EQ(static_cast<int>(TimeSpan::FromSeconds(10).TotalSeconds()), 10);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(2), TimeSpan(2, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
}

TEST(TimeSpan, SumsSaturate) {
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(0, 0, 1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(0, 0, 1), TimeSpan::MinValue());
    // Negating the smallest span must not wrap back to itself.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    // Two billion days of 864000000000 ticks are about 1.7e21, more than 64 bits can hold.
    EXPECT_EQ(TimeSpan(2000000000, 0, 0, 0), TimeSpan::MaxValue());
    EXPECT_LT(TimeSpan(0, 0, 1), TimeSpan(0, 0, 2));
}

}  // namespace
}  // namespace platform
