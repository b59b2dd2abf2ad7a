/*
 * Turns a single tick count into calendar parts and text, and back. Building from parts goes
 * through TryCreate, which checks them and converts the date to a day number; the getters and
 * ToString divide the ticks into days and run the inverse conversion. Parsing walks a cursor over
 * the text, then uses the same TryCreate, so it accepts no date that the constructor would refuse.
 * Arithmetic funnels into AddTicks, which saturates at the ends of the range. The current time
 * comes from one process-wide clock slot that can be swapped.
 */
#include "platform/base/DateTime.h"

#include <time.h>

#include <cmath>
#include <cstdio>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/SystemClock.h"

namespace platform {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kUnixEpochTicks = 719162 * kTicksPerDay;
constexpr double kMaxMillis = 3652059.0 * 86400000.0;

// Days since 0001-01-01 of a proleptic Gregorian date (Hinnant's algorithm, moved to year 1).
int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so a leap day is the last day of its year and needs no special
    // case. For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306, which gives doe 135080 and a
    // result of 719162.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: mp 1 gives 31,
    // the length of March, and mp 10 gives 306, the days before January.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, through the same March-based years and 400-year eras of 146097
// days. Day 719162 gives era 4, yoe 369, doy 306 and mp 10, hence 1970-01-01.
Civil CivilFromDays(int64_t days) {
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on an era's final
    // day: doe 146096 gives 145999 / 365 = 399, where 146000 would give 400 and spill into the
    // next era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The clock lives in a function-local static, so it is built on first use and works even when
// called during static initialization. Returning a reference lets SetClock replace it.
std::shared_ptr<Clock>& ClockSlot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

DateTime AddMillis(DateTime date, double value, double millisPerUnit) {
    if (std::isnan(value)) return date;
    // The cast below truncates toward zero, so adding half a unit with the value's sign rounds
    // halves away from zero: 1.5 ms becomes 2.0 and then 2, and -1.5 ms becomes -2.
    const double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Both bounds are checked before the cast, because converting a double outside the int64 range
    // is undefined. A shift of the whole range passes an end from any starting date, so saturating
    // here is exact; infinities end up here too.
    if (millis >= kMaxMillis) return DateTime::MaxValue();
    if (millis <= -kMaxMillis) return DateTime::MinValue();
    return date.AddTicks(static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

void AppendNumber(std::string& out, long long value, int minDigits) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, value);
    out += buffer;
}

// Each pattern returned here is longer than one letter, so ToString can pass it back to itself and
// recurse only once. An empty result marks an unknown letter.
std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'O':
        case 'o':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    }
    // Reads minDigits..maxDigits digits.
    bool Number(int minDigits, int maxDigits, int& value, int* digits = nullptr) {
        // Reading stops at maxDigits and leaves further digits for the caller's next check to
        // refuse. The digits read stay consumed even on failure, so a caller either gives up or
        // allows zero digits.
        int count = 0;
        value = 0;
        while (count < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
            ++count;
        }
        if (digits) *digits = count;
        return count >= minDigits;
    }
    // The word must be given in lower case, as only the text is folded. On a mismatch the position
    // does not move, so another word can be tried.
    bool AcceptWord(std::string_view word) {
        if (text.size() - pos < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = text[pos + i];
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != word[i]) return false;
        }
        pos += word.size();
        return true;
    }
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::optional<DateTime> made = TryCreate(year, month, day, hour, minute, second, millisecond);
    if (!made) {
        char message[160];
        std::snprintf(message, sizeof message, "DateTime: no such moment %04d-%02d-%02d %02d:%02d:%02d.%03d",
                      year, month, day, hour, minute, second, millisecond);
        throw DateTimeError(message);
    }
    m_ticks = made->m_ticks;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // DaysInMonth depends on the year, so February 29 passes in 2024 and fails in 2023. The month
    // has already been checked above.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                          minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                          millisecond * TimeSpan::kTicksPerMillisecond;
    return DateTime(ticks);
}

DateTime DateTime::Now() {
    return ClockSlot()->Now();
}
DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetClock(std::shared_ptr<Clock> clock) {
    // A null clock puts the system clock back, so the slot is never left empty by this call.
    ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

// The reference is good only while something still owns that clock; SetClock drops the slot's
// share. Use sharedClock to keep it alive across a swap.
Clock& DateTime::clock() {
    return *ClockSlot();
}

std::shared_ptr<Clock> DateTime::sharedClock() {
    return ClockSlot();
}

int DateTime::Year() const {
    return CivilFromDays(m_ticks / kTicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(m_ticks / kTicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(m_ticks / kTicksPerDay).day;
}

// The enum starts at Sunday = 0, hence the shift by one: 1970-01-01 is day 719162, and 719163 % 7
// = 4, a Thursday.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((m_ticks / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = m_ticks / kTicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::AddDays(double days) const {
    return AddMillis(*this, days, 86400000.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddMillis(*this, hours, 3600000.0);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddMillis(*this, minutes, 60000.0);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddMillis(*this, seconds, 1000.0);
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddMillis(*this, milliseconds, 1.0);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Both sides are within int64 range and m_ticks is non-negative, so this cannot overflow.
    if (ticks > kMaxTicks - m_ticks) return MaxValue();
    if (ticks < -m_ticks) return MinValue();
    return DateTime(m_ticks + ticks);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow. Subtracting so large a
    // negative span lands past the end from any date.
    if (span.Ticks() == INT64_MIN) return MaxValue();
    return AddTicks(-span.Ticks());
}

bool DateTime::IsLeapYear(int year) {
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    // A lone letter is read as a standard form, so a one-letter custom pattern needs a percent
    // sign: "d" gives the whole date, while "%d" has two characters and gives just the day number.
    if (format.size() == 1) {
        const std::string_view standard = StandardPattern(format[0]);
        if (standard.empty()) {
            Log::Warning("DateTime: unknown date format \"" + std::string(format) + "\"");
            return ToString();
        }
        return ToString(standard);
    }
    const Civil civil = CivilFromDays(m_ticks / kTicksPerDay);
    const int hour = Hour();
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // The length of a run of equal characters selects the form: for March 5, "M" gives 3, "MM"
        // 03, "MMM" Mar and "MMMM" March.
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y':
                if (n <= 2) {
                    AppendNumber(out, civil.year % 100, n);
                } else {
                    AppendNumber(out, civil.year, n);
                }
                break;
            case 'M':
                if (n <= 2) {
                    AppendNumber(out, civil.month, n);
                } else {
                    const std::string_view name = kMonthNames[civil.month - 1];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendNumber(out, civil.day, n);
                } else {
                    const std::string_view name = kDayNames[static_cast<int>(DayOfWeek())];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'H':
                AppendNumber(out, hour, n >= 2 ? 2 : 1);
                break;
            case 'h':
                // The 12-hour clock has no zero: hours 0 and 12 both print as 12, and 13 prints as
                // 1.
                AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendNumber(out, Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendNumber(out, Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                const int digits = n > 7 ? 7 : n;
                long long fraction = m_ticks % TimeSpan::kTicksPerSecond;
                // A second has seven fractional digits in ticks, so dropping the surplus truncates
                // and does not round: 1234567 under "fff" becomes 123. Zero padding keeps the
                // place value, so 500000 under "ff" prints as 05.
                for (int k = digits; k < 7; ++k) fraction /= 10;
                std::string part;
                AppendNumber(part, fraction, digits);
                if (c == 'F') {
                    while (!part.empty() && part.back() == '0') part.pop_back();
                    // "F" drops the point before an empty fraction too.
                    if (part.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += part;
                break;
            }
            case 't':
                if (n == 1) {
                    out += hour < 12 ? 'A' : 'P';
                } else {
                    out += hour < 12 ? "AM" : "PM";
                }
                break;
            case '\'':
            case '"': {
                // Copies up to the matching quote, with a backslash taking the next character
                // literally. The run then covers both quotes; if the closing one is missing, the
                // index ends past the format and the loop stops.
                size_t k = i + 1;
                while (k < format.size() && format[k] != c) {
                    if (format[k] == '\\' && k + 1 < format.size()) ++k;
                    out += format[k++];
                }
                run = k - i + 1;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                // Counts one escape pair whatever the run length, so two backslashes print one and
                // four print two.
                run = 2;
                break;
            case '%':
                run = 1;
                break;
            default:
                out.append(static_cast<size_t>(n), c);
                break;
        }
        i += run;
    }
    return out;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    // Failure and a text that really names 0001-01-01 00:00:00 give the same value; call TryParse
    // to tell them apart.
    if (!TryParse(text, result)) return MinValue();
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    // Set first, so each early return below leaves MinValue in the result and not a half-read
    // date.
    result = MinValue();
    Reader r{text};
    r.SkipSpaces();
    int year = 0, month = 0, day = 0;
    int first = 0, firstDigits = 0;
    if (!r.Number(1, 4, first, &firstDigits)) return false;
    bool isoDate = false;
    // The first number decides the order of the parts: four digits followed by a dash or slash are
    // a year, one or two digits followed by a slash are a month. The second separator must match
    // the first, so "2024-01/02" fails.
    if (firstDigits == 4 && (r.Peek() == '-' || r.Peek() == '/')) {
        const char separator = r.Peek();
        isoDate = separator == '-';
        ++r.pos;
        year = first;
        if (!r.Number(1, 2, month) || !r.Accept(separator) || !r.Number(1, 2, day)) return false;
    } else if (firstDigits <= 2 && r.Accept('/')) {
        month = first;
        if (!r.Number(1, 2, day) || !r.Accept('/') || !r.Number(4, 4, year)) return false;
    } else {
        return false;
    }

    int hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    bool hasTime = false;
    const size_t beforeTime = r.pos;
    // A "T" may introduce the time only after a dashed date; otherwise at least one space or tab
    // is needed. Trailing blanks alone do not count as a time, so "2024-01-02 " is still a plain
    // date.
    if (isoDate && (r.Peek() == 'T' || r.Peek() == 't')) {
        ++r.pos;
        hasTime = true;
    } else {
        r.SkipSpaces();
        hasTime = r.pos > beforeTime && !r.AtEnd();
    }
    bool hasZone = false;
    int64_t offsetTicks = 0;
    if (hasTime) {
        if (!r.Number(1, 2, hour) || !r.Accept(':') || !r.Number(1, 2, minute)) return false;
        if (r.Accept(':')) {
            if (!r.Number(1, 2, second)) return false;
            if (r.Accept('.')) {
                int digits = 0;
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 *
                // 100000 ticks. Digits after the seventh are below one tick, so they are consumed
                // but add nothing.
                int64_t scale = TimeSpan::kTicksPerSecond;
                while (!r.AtEnd() && r.Peek() >= '0' && r.Peek() <= '9') {
                    const int digit = r.text[r.pos++] - '0';
                    if (digits < 7) {
                        scale /= 10;
                        fractionTicks += digit * scale;
                    }
                    ++digits;
                }
                if (digits == 0) return false;
            }
        }
        // Blanks may stand before AM or PM but not before a zone, so the position goes back here
        // when neither word follows.
        const size_t beforeDesignator = r.pos;
        r.SkipSpaces();
        if (r.AcceptWord("am") || r.AcceptWord("pm")) {
            const bool pm = r.text[r.pos - 2] == 'p' || r.text[r.pos - 2] == 'P';
            if (hour > 12) return false;
            // Twelve becomes 0 before the PM shift, so 12 AM is hour 0, 12 PM is 12 and 1 PM is
            // 13.
            if (hour == 12) hour = 0;
            if (pm) hour += 12;
        } else {
            r.pos = beforeDesignator;
            if (r.Accept('Z') || r.Accept('z')) {
                hasZone = true;
            } else if (r.Peek() == '+' || r.Peek() == '-') {
                const bool negative = r.text[r.pos++] == '-';
                int offsetHours = 0, offsetMinutes = 0;
                if (!r.Number(2, 2, offsetHours)) return false;
                if (r.Accept(':')) {
                    if (!r.Number(2, 2, offsetMinutes)) return false;
                } else {
                    // Minutes without a colon are optional, so "+05" and "+0530" both pass; the
                    // result needs no check because zero digits are allowed.
                    r.Number(0, 2, offsetMinutes);
                }
                if (offsetHours > 14 || offsetMinutes > 59) return false;
                offsetTicks =
                    offsetHours * TimeSpan::kTicksPerHour + offsetMinutes * TimeSpan::kTicksPerMinute;
                if (negative) offsetTicks = -offsetTicks;
                hasZone = true;
            }
        }
    }
    r.SkipSpaces();
    if (!r.AtEnd()) return false;

    // The reader limits only the digit counts, so values such as hour 24 or February 30 are
    // refused here. The fraction is added afterwards as ticks, since TryCreate takes nothing finer
    // than milliseconds.
    const std::optional<DateTime> made = TryCreate(year, month, day, hour, minute, second);
    if (!made) return false;
    DateTime value = made->AddTicks(fractionTicks);
    // The written time is ahead of UTC by its offset, so the offset is subtracted: 12:00+02:00 is
    // 10:00 UTC, which is then converted to local time.
    if (hasZone) value = UtcToLocal(value.AddTicks(-offsetTicks));
    result = value;
    return true;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Comparing in seconds first keeps the multiplication by ticks from overflowing on extreme
    // input.
    constexpr int64_t kLimit = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    if (seconds > kLimit) return MaxValue();
    if (seconds < -kUnixEpochTicks / TimeSpan::kTicksPerSecond) return MinValue();
    return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::UtcToLocal(DateTime utc) {
    const int64_t sinceEpoch = utc.m_ticks - kUnixEpochTicks;
    int64_t seconds = sinceEpoch / TimeSpan::kTicksPerSecond;
    int64_t rest = sinceEpoch % TimeSpan::kTicksPerSecond;
    // Division truncates toward zero, so moments before 1970 leave a negative rest. Borrowing a
    // second fixes that: half a second before the epoch goes from 0 and -5000000 to -1 and
    // 5000000.
    if (rest < 0) {
        rest += TimeSpan::kTicksPerSecond;
        --seconds;
    }
    const time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (!localtime_r(&t, &local)) return utc;
    // The C library counts years from 1900 and months from 0, and may report second 60 for a leap
    // second, which TryCreate would refuse. A local date outside years 1 to 9999 falls back to the
    // UTC value.
    const std::optional<DateTime> made =
        TryCreate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec > 59 ? 59 : local.tm_sec);
    if (!made) return utc;
    // The C call works in whole seconds, so the sub-second ticks set aside above are put back
    // here.
    return made->AddTicks(rest);
}

}  // namespace platform
