/*
 * Holds the parts of TimeSpan that need wide arithmetic, rounding or formatting. Whole-number work
 * is done in 128 bits and narrowed once by Saturate, while the From functions taking a double go
 * through Interval, which checks the range before converting. Both ways end in a plain tick count,
 * the only state a span has.
 */
#include "platform/base/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

int64_t Saturate(__int128 value) {
    if (value > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) return TimeSpan::Zero();
    // Adding half a unit away from zero and letting the cast truncate rounds halves outward: 2.5
    // ms becomes 3 and -2.5 becomes -3.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kLimit =
        static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::kTicksPerMillisecond);
    // Tested before the cast, since converting an out-of-range double to int64_t is undefined.
    // Infinities end here too.
    if (millis >= kLimit) return TimeSpan::MaxValue();
    if (millis <= -kLimit) return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_ticks(Saturate(static_cast<__int128>(days) * kTicksPerDay +
                       static_cast<__int128>(hours) * kTicksPerHour +
                       static_cast<__int128>(minutes) * kTicksPerMinute +
                       static_cast<__int128>(seconds) * kTicksPerSecond +
                       static_cast<__int128>(milliseconds) * kTicksPerMillisecond)) {}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3600000.0);
}
TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, 86400000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Interval(milliseconds, 1.0);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(Saturate(static_cast<__int128>(m_ticks) + other.m_ticks));
}
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(Saturate(static_cast<__int128>(m_ticks) - other.m_ticks));
}
TimeSpan TimeSpan::operator-() const {
    // MinValue has no positive counterpart in 64 bits, so its negation clamps to MaxValue.
    return TimeSpan(Saturate(-static_cast<__int128>(m_ticks)));
}

std::string TimeSpan::ToString() const {
    const bool negative = m_ticks < 0;
    // Widened before negating because -INT64_MIN overflows int64_t; the magnitude, 2^63, then fits
    // the unsigned 64-bit value below.
    const unsigned __int128 magnitude =
        negative ? static_cast<unsigned __int128>(-static_cast<__int128>(m_ticks)) : m_ticks;
    const auto ticks = static_cast<unsigned long long>(magnitude);
    const unsigned long long days = ticks / kTicksPerDay;
    const unsigned long long rest = ticks % kTicksPerDay;
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    if (days > 0) length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.", days);
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02llu:%02llu:%02llu",
                            rest / kTicksPerHour, rest / kTicksPerMinute % 60, rest / kTicksPerSecond % 60);
    // The fraction appears only when it is not zero, and then with all seven digits: a day, an
    // hour, a minute and 1.5 seconds print as "1.01:01:01.5000000".
    if (rest % kTicksPerSecond != 0) {
        std::snprintf(buffer + length, sizeof buffer - length, ".%07llu", rest % kTicksPerSecond);
    }
    return buffer;
}

}  // namespace platform
