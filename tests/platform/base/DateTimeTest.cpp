/*
 * Pins down the DateTime type: its calendar parts, arithmetic, formatting, parsing and the source
 * of the current time. A value is a count of ticks of 100 nanoseconds from the start of year 1,
 * and most checks compare a result with a date built from its parts. Arithmetic stops at the two
 * ends of the range instead of overflowing, and unreadable text becomes MinValue. The clock and
 * the time zone are state of the whole process, so tests that depend on them set them first.
 */
#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/base/FixedClock.h"

namespace platform {
namespace {

// Each test runs in its own process, so pinning the zone here does not leak.
void UseZone(const char* zone) {
    // The 1 replaces a TZ that is already set, and tzset makes the C library take up the new
    // value.
    setenv("TZ", zone, 1);
    tzset();
}

TEST(DateTime, ComponentsOfADate) {
    const DateTime d(2026, 2, 3, 13, 5, 9, 456);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 3);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 5);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 456);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Tuesday);
    // 31 days of January plus 3.
    EXPECT_EQ(d.DayOfYear(), 34);
    EXPECT_EQ(d.Date(), DateTime(2026, 2, 3));
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 5, 9, 456));
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // The last tick before the year 10000, which is why seven digits of fraction below all read 9.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
}

TEST(DateTime, PartsThatNameNoDayAreRefused) {
    EXPECT_THROW(DateTime(2026, 2, 29), DateTimeError);
    EXPECT_THROW(DateTime(2026, 13, 1), DateTimeError);
    EXPECT_THROW(DateTime(0, 1, 1), DateTimeError);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), DateTimeError);
    // TryCreate reports the same kind of bad date without throwing. A century is a leap year only
    // when 400 divides it, so 2000 has a 29 February and 1900 does not.
    EXPECT_FALSE(DateTime::TryCreate(2025, 2, 29));
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29));
    EXPECT_TRUE(DateTime::TryCreate(2000, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29));
}

TEST(DateTime, ArithmeticSaturatesAtTheEnds) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-600), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    // Amounts this large do not fit in a 64-bit tick count, so the limit has to be applied before
    // the conversion to an integer.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddTicks(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddTicks(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
    // Subtracting the lowest span moves forward, so the result ends at MaxValue. Adding the same
    // span ends at MinValue.
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan::MinValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan::MinValue(), DateTime::MinValue());
    // NaN has no direction to saturate in, so it leaves the date unchanged.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(std::numeric_limits<double>::quiet_NaN()),
              DateTime(2026, 1, 1));
}

TEST(DateTime, AddingRoundsToMilliseconds) {
    const DateTime start(2026, 2, 28, 23, 0, 0);
    EXPECT_EQ(start.AddHours(1), DateTime(2026, 3, 1));
    EXPECT_EQ(start.AddMinutes(-90), DateTime(2026, 2, 28, 21, 30, 0));
    // 1.0004 s is 1000.4 ms and rounds to 1000, while 1.0006 s on the next line is 1000.6 ms and
    // rounds to 1001.
    EXPECT_EQ(start.AddSeconds(1.0004), DateTime(2026, 2, 28, 23, 0, 1));
    EXPECT_EQ(start.AddSeconds(1.0006), DateTime(2026, 2, 28, 23, 0, 1, 1));
    EXPECT_EQ(start.AddDays(0.5), DateTime(2026, 3, 1, 11, 0, 0));
    EXPECT_EQ(start.AddDays(-365), DateTime(2025, 2, 28, 23, 0, 0));
}

TEST(DateTime, SubtractionGivesASpan) {
    const TimeSpan span = DateTime(2026, 3, 1, 6, 0, 0) - DateTime(2026, 2, 28, 0, 0, 0);
    EXPECT_EQ(span.TotalHours(), 30.0);
    // Days and Hours are the parts of the span, 1 day and 6 hours, whereas TotalHours gives the
    // whole length of 30.
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 6);
    EXPECT_EQ((DateTime(2026, 1, 1) - DateTime(2026, 1, 2)).TotalDays(), -1.0);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 2));
    EXPECT_GT(DateTime::MaxValue(), DateTime(9999, 12, 31));
}

TEST(DateTime, NowAndTodayReadTheInjectedClock) {
    auto clock = std::make_shared<FixedClock>(DateTime(2026, 3, 1, 0, 30, 15, 250));
    // The test keeps its own pointer to the clock, so advancing it changes what Now and Today
    // return without setting it again.
    DateTime::SetClock(clock);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 1, 0, 30, 15, 250));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 1));
    EXPECT_EQ(DateTime::Today().TimeOfDay(), TimeSpan::Zero());
    clock->AdvanceSeconds(3600);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 1, 1, 30, 15, 250));
    clock->Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 2));
    // A null clock brings back the real time, which is why only a rough lower bound on the year
    // can be checked.
    DateTime::SetClock(nullptr);
    EXPECT_GT(DateTime::Now().Year(), 2000);
}

TEST(DateTime, YesterdayIsByCalendar) {
    struct Case {
        DateTime now;
        DateTime yesterday;
    };
    const std::vector<Case> cases = {
        {DateTime(2026, 3, 1, 0, 30, 0), DateTime(2026, 2, 28)},
        {DateTime(2024, 3, 1, 23, 59, 59), DateTime(2024, 2, 29)},
        {DateTime(2026, 1, 1, 12, 0, 0), DateTime(2025, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        DateTime::SetClock(std::make_shared<FixedClock>(c.now));
        // At 00:30 on 1 March 2026, Today is midnight of that day, and one day less is midnight of
        // 28 February. Going through Today first is what drops the half hour.
        EXPECT_EQ(DateTime::Today().AddDays(-1), c.yesterday);
        // Now minus a day keeps the time of day, which is not the calendar's yesterday.
        EXPECT_NE(DateTime::Now().AddDays(-1), c.yesterday);
    }
}

TEST(DateTime, ToStringUsesTheInvariantGeneralForm) {
    // The 999 ms are cut off, not rounded up to the next second.
    EXPECT_EQ(DateTime(2026, 2, 3, 13, 5, 9, 999).ToString(), "02/03/2026 13:05:09");
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(987, 12, 31, 23, 59, 59).ToString(), "12/31/0987 23:59:59");
}

TEST(DateTime, CustomFormats) {
    const DateTime d(2026, 2, 3, 13, 5, 9, 45);
    struct Case {
        std::string format;
        std::string expected;
    };
    // A single letter selects a whole standard format, so "y" gives month and year, and "%y" is
    // needed to get the two-digit year alone. With 45 ms, "ff" cuts 045 to 04 without rounding.
    // Quotes and a backslash make the text after them literal, which keeps the last h in "HH\\h"
    // from being read as an hour.
    const std::vector<Case> cases = {
        {"yyyyMMdd", "20260203"},
        {"yyyy-MM-dd HH:mm:ss", "2026-02-03 13:05:09"},
        {"yyyyMMddHHmmss", "20260203130509"},
        {"MM/dd/yyyy HH:mm:ss", "02/03/2026 13:05:09"},
        {"HH:mm", "13:05"},
        {"H:m:s", "13:5:9"},
        {"h:mm tt", "1:05 PM"},
        {"hh t", "01 P"},
        {"yy M d", "26 2 3"},
        {"y", "2026 February"},
        {"%y", "26"},
        {"ss.fff", "09.045"},
        {"ss.ff", "09.04"},
        {"ss.FFF", "09.045"},
        {"'at' HH\\h", "at 13h"},
        {"\"day\" dd", "day 03"},
        {"ddd, MMM d", "Tue, Feb 3"},
        {"dddd MMMM", "Tuesday February"},
        {"s", "2026-02-03T13:05:09"},
        {"d", "02/03/2026"},
        {"T", "13:05:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(d.ToString(c.format), c.expected);
    }
    // On the 12-hour clock both midnight and noon are written as 12, and only the AM or PM tells
    // them apart.
    EXPECT_EQ(DateTime(2026, 2, 3, 0, 5, 0).ToString("h tt"), "12 AM");
    EXPECT_EQ(DateTime(2026, 2, 3, 12, 5, 0).ToString("h tt"), "12 PM");
    // "FFF" drops trailing zeros. With no milliseconds left to show, the point before it goes too.
    EXPECT_EQ(DateTime(2026, 2, 3, 12, 5, 0).ToString("ss.FFF"), "00");
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy yy"), "0005 05");
}

TEST(DateTime, ParseReadsTheAcceptedForms) {
    struct Case {
        std::string text;
        DateTime expected;
    };
    // With slashes the month comes first, unless a four-digit year leads. Seconds may be left out,
    // and spaces around the text are ignored. A fraction holds at most seven digits, one tick
    // being the last of them, so the 89 in the nine-digit case is cut off.
    const std::vector<Case> cases = {
        {"02/03/2026 13:05:09", DateTime(2026, 2, 3, 13, 5, 9)},
        {"2/3/2026 1:05:09 PM", DateTime(2026, 2, 3, 13, 5, 9)},
        {"2/3/2026 1:05:09 am", DateTime(2026, 2, 3, 1, 5, 9)},
        {"2/3/2026 12:00:00 AM", DateTime(2026, 2, 3, 0, 0, 0)},
        {"2/3/2026 12:30 PM", DateTime(2026, 2, 3, 12, 30, 0)},
        {"2/3/2026 7:08", DateTime(2026, 2, 3, 7, 8, 0)},
        {"2/3/2026", DateTime(2026, 2, 3)},
        {"  12/31/9999 23:59:59 ", DateTime(9999, 12, 31, 23, 59, 59)},
        {"2026-02-03 13:05:09", DateTime(2026, 2, 3, 13, 5, 9)},
        {"2026-02-03", DateTime(2026, 2, 3)},
        {"2026/2/3 8:00", DateTime(2026, 2, 3, 8, 0, 0)},
        {"2026-02-03T13:05:09", DateTime(2026, 2, 3, 13, 5, 9)},
        {"2026-02-03T13:05:09.1234567", DateTime(2026, 2, 3, 13, 5, 9).AddTicks(1234567)},
        {"2026-02-03T13:05:09.123456789", DateTime(2026, 2, 3, 13, 5, 9).AddTicks(1234567)},
        {"2024-02-29", DateTime(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParse(c.text, parsed));
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(DateTime::Parse(c.text), c.expected);
    }
}

TEST(DateTime, UnreadableTextReadsAsMinValue) {
    // Among the less obvious refusals: 13:00 PM is no hour of a 12-hour clock, an hour without
    // minutes is no time, a year needs four digits, and a trailing "T" or point must be followed
    // by something.
    const std::vector<std::string> texts = {
        "",
        "hello",
        "2/30/2026",
        "2/29/2025",
        "13/01/2026",
        "2026-13-01",
        "2026-02-03 24:00:00",
        "2/3/2026 13:00 PM",
        "2/3/2026 1:60",
        "2/3/2026 12",
        "2/3/26",
        "2026-02-03 12:00 extra",
        "2026-02-03T12:00+25:00",
        "2026-02-03T",
        "20260203",
        "2/3/2026 PM",
        "2026-02-03T12:00:00.",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE("\"" + text + "\"");
        // Starts at another date, so the check shows that a failed TryParse overwrites its output.
        // Parse alone cannot tell failure from a text that really means MinValue; the result of
        // TryParse can.
        DateTime parsed = DateTime(2026, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, parsed));
        EXPECT_EQ(parsed, DateTime::MinValue());
        EXPECT_EQ(DateTime::Parse(text), DateTime::MinValue());
    }
}

TEST(DateTime, IsoZonesConvertToLocalTime) {
    // In TZ strings the sign is reversed, so "JST-9" is nine hours ahead of UTC.
    UseZone("JST-9");
    struct Case {
        std::string text;
        DateTime expected;
    };
    // The written offset is taken off to reach UTC, then nine hours are added. For 04:05:06-01:30
    // that is 05:35:06 UTC and 14:35:06 local time. The second case crosses midnight, so the date
    // has to move as well.
    const std::vector<Case> cases = {
        {"2026-02-03T04:05:06Z", DateTime(2026, 2, 3, 13, 5, 6)},
        {"2026-02-03T20:05:06.5Z", DateTime(2026, 2, 4, 5, 5, 6, 500)},
        {"2026-02-03T04:05:06+09:00", DateTime(2026, 2, 3, 4, 5, 6)},
        {"2026-02-03T04:05:06-01:30", DateTime(2026, 2, 3, 14, 35, 6)},
        {"2026-02-03T04:05:06+0100", DateTime(2026, 2, 3, 12, 5, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::Parse(c.text), c.expected);
    }
}

TEST(DateTime, UtcZoneLeavesIsoTimesAsWritten) {
    UseZone("UTC0");
    EXPECT_EQ(DateTime::Parse("2026-02-03T04:05:06Z"), DateTime(2026, 2, 3, 4, 5, 6));
    // Half a second before the Unix epoch, where the count of seconds is negative. The fraction
    // must survive the conversion and not be rounded towards 1970.
    EXPECT_EQ(DateTime::UtcToLocal(DateTime(1969, 12, 31, 23, 59, 59, 500)),
              DateTime(1969, 12, 31, 23, 59, 59, 500));
}

TEST(DateTime, ParseOfToStringRoundTripsToWholeSeconds) {
    const std::vector<DateTime> dates = {
        DateTime(2026, 2, 3, 13, 5, 9, 456).AddTicks(7),
        DateTime::MinValue(),
        DateTime::MaxValue(),
        DateTime(2024, 2, 29, 0, 0, 0),
        DateTime(1, 12, 31, 23, 59, 59),
    };
    for (const DateTime& d : dates) {
        SCOPED_TRACE(d.ToString());
        // The text forms carry no fraction, so the expected value drops it too. For the first date
        // that removes 456 ms and 7 ticks, or 4,560,007 ticks.
        const DateTime wholeSeconds(d.Ticks() - d.Ticks() % TimeSpan::kTicksPerSecond);
        EXPECT_EQ(DateTime::Parse(d.ToString()), wholeSeconds);
        EXPECT_EQ(DateTime::Parse(d.ToString("yyyy-MM-dd HH:mm:ss")), wholeSeconds);
    }
}

}  // namespace
}  // namespace platform
