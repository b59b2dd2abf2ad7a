#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/TimeSpan.h"

namespace platform {

class Clock;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Raised when a date is built from parts that name no day (month 13, February 30).
class DateTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Local wall-clock time in 100 ns ticks since 0001-01-01 00:00:00; there are no time zones. Arithmetic
// past the ends saturates at MinValue/MaxValue and never throws.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3652059 * TimeSpan::kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside the range are clamped to it.
    constexpr explicit DateTime(int64_t ticks)
        : m_ticks(ticks < 0           ? 0
                  : ticks > kMaxTicks ? kMaxTicks
                                      : ticks) {}
    // Throws DateTimeError when the parts name no moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(int64_t{0}); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    // The process-wide clock; a SystemClock until the application or a test sets another.
    static DateTime Now();
    static DateTime Today();
    static void SetClock(std::shared_ptr<Clock> clock);
    static Clock& clock();
    // The clock in use, shared, for one that wraps it.
    static std::shared_ptr<Clock> sharedClock();

    constexpr int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerMillisecond % 1000); }
    platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

    // Rounded to whole milliseconds, as the game's runtime does; NaN leaves the date unchanged.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The invariant general form "MM/dd/yyyy HH:mm:ss" (whole seconds).
    std::string ToString() const;
    // Custom patterns (yyyy yy y MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s f... F... tt t, quoted text,
    // backslash escapes) or one standard letter (d D f F g G M o s t T u y).
    std::string ToString(std::string_view format) const;

    // Lenient: "M/d/yyyy[ H:mm[:ss[.f]]][ AM|PM]", "yyyy-MM-dd[ HH:mm[:ss[.f]]]", "yyyy/M/d ...", and ISO
    // 8601 "yyyy-MM-ddTHH:mm[:ss[.fffffff]][Z|+hh:mm|-hh:mm]", where a zone converts to local time. Anything
    // else reads as MinValue.
    static DateTime Parse(std::string_view text);
    [[nodiscard]] static bool TryParse(std::string_view text, DateTime& result);

    // Local time of a UTC moment, by the process's time zone (UTC when none is set).
    static DateTime UtcToLocal(DateTime utc);
    // The UTC moment of seconds since 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixSeconds(int64_t seconds);

private:
    int64_t m_ticks = 0;
};

}  // namespace platform
