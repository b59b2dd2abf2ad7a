/*
 * A value type around one signed 64-bit tick count, cheap to copy and, apart from assignment, not
 * changed once built. Constructors and From functions turn units into ticks; the accessors turn
 * ticks back, either as one component of the span or as the whole span in one unit. Comparison
 * uses the ticks alone, so 60 seconds equals one minute.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

// A span of 100 ns ticks. Arithmetic saturates at MinValue/MaxValue instead of overflowing.
class TimeSpan {
public:
    // The larger units are built on this one, so they stay consistent; they are 64-bit because a
    // day has 864,000,000,000 ticks.
    static constexpr int64_t kTicksPerMillisecond = 10000;
    static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so a bare number is not taken for a span by accident; the argument is ticks, not
    // milliseconds.
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to whole milliseconds, as the game's runtime does; NaN gives Zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    constexpr int64_t Ticks() const { return m_ticks; }
    // Components truncate toward zero, so a negative span has negative components.
    constexpr int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    // What is left after whole days: 25 hours give Days 1 and Hours 1, and -90 minutes give Hours
    // -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

    // The whole span in one unit, fraction included: 36 hours give 1.5. Above 2^53 ticks, about 28
    // years, a double can no longer hold each single tick.
    double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    // Defaulting this also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

private:
    int64_t m_ticks = 0;
};

}  // namespace platform
