/*
 * Breaks a time in seconds into whole hours, minutes and seconds and formats those that the text
 * type shows. Parts does the checking and the splitting for both writers, so they refuse the same
 * input. TimerText::Write formats on each accepted call, while TimerTextCache::Write first
 * compares the parts with those it formatted last.
 */
#include "widgets/TimerText.h"

#include <array>
#include <cmath>

#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"

namespace Tollbrook {

std::string_view TimerText::Pattern(TextType type) {
    switch (type) {
        case TextType::HHMMSS:
            return "{0:D2}:{1:D2}:{2:D2}";
        case TextType::HHMM:
            return "{0:D2} : {1:D2}";
        case TextType::MMSS:
            return "{0:D2}:{1:D2}";
        case TextType::SS:
            return "{0}";
    }
    // Reached by a value outside the enum; Parts takes the empty pattern as an unknown type.
    return {};
}

namespace {

void Format(std::string& out, TextType type, int h, int m, int s, std::string_view pattern) {
    using platform::FormatArg;
    // Unused slots hold empty arguments, and only the first count of them are passed on. A custom
    // pattern must therefore keep to the type's numbering: for MMSS, {0} is the minutes.
    std::array<FormatArg, 3> args{};
    size_t count = 0;
    switch (type) {
        case TextType::HHMMSS:
            args = {h, m, s};
            count = 3;
            break;
        case TextType::HHMM:
            args = {h, m, FormatArg()};
            count = 2;
            break;
        case TextType::MMSS:
            args = {m, s, FormatArg()};
            count = 2;
            break;
        case TextType::SS:
            args = {s, FormatArg(), FormatArg()};
            count = 1;
            break;
    }
    out.clear();
    platform::Formatter::AppendFormat(out, pattern.empty() ? TimerText::Pattern(type) : pattern,
                                      std::span<const FormatArg>(args.data(), count));
}

}  // namespace

bool TimerText::Parts(TextType type, float seconds, int& h, int& m, int& s) {
    using platform::Numbers;
    // NaN fails the first test; an infinite time would print wrapped numbers.
    if (!(seconds >= 0) || std::isinf(seconds) || Pattern(type).empty()) return false;
    // 3725.9 seconds leave 125.9 within the hour, giving h = 1, m = 2, s = 5. HHMMSS shows
    // "01:02:05", while MMSS shows "02:05" and drops the hour.
    const float inHour = Numbers::Remainder(seconds, 3600.0f);
    h = Numbers::TruncateToInt32(Numbers::Floor(seconds / 3600.0f));
    m = Numbers::TruncateToInt32(Numbers::Floor(inHour / 60.0f));
    s = Numbers::TruncateToInt32(Numbers::Floor(Numbers::Remainder(inHour, 60.0f)));
    return true;
}

bool TimerText::Write(std::string& out, TextType type, float seconds, std::string_view pattern) {
    int h = 0;
    int m = 0;
    int s = 0;
    if (!Parts(type, seconds, h, m, s)) return false;
    Format(out, type, h, m, s, pattern);
    return true;
}

bool TimerTextCache::Write(TextType type, float seconds, std::string_view pattern) {
    int h = 0;
    int m = 0;
    int s = 0;
    if (!TimerText::Parts(type, seconds, h, m, s)) return false;
    // m_written is needed because the initial fields equal a zero HHMMSS time with no pattern;
    // without it that first call would return true with an empty text.
    if (m_written && type == m_type && h == m_h && m == m_m && s == m_s && pattern == m_pattern) return true;
    Format(m_text, type, h, m, s, pattern);
    m_pattern.assign(pattern);
    m_type = type;
    m_h = h;
    m_m = m;
    m_s = s;
    m_written = true;
    return true;
}

}  // namespace Tollbrook
