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
    return {};
}

bool TimerText::Write(std::string& out, TextType type, float seconds, std::string_view pattern) {
    using platform::FormatArg;
    using platform::Numbers;
    const std::string_view own = Pattern(type);
    // NaN fails the first test; an infinite time would print wrapped numbers.
    if (!(seconds >= 0) || std::isinf(seconds) || own.empty()) return false;
    const float inHour = Numbers::Remainder(seconds, 3600.0f);
    const int h = Numbers::TruncateToInt32(Numbers::Floor(seconds / 3600.0f));
    const int m = Numbers::TruncateToInt32(Numbers::Floor(inHour / 60.0f));
    const int s = Numbers::TruncateToInt32(Numbers::Floor(Numbers::Remainder(inHour, 60.0f)));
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
    platform::Formatter::AppendFormat(out, pattern.empty() ? own : pattern,
                                      std::span<const FormatArg>(args.data(), count));
    return true;
}

}  // namespace Tollbrook
