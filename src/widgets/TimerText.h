#pragma once

#include <string>
#include <string_view>

#include "foundation/TextType.h"

namespace Tollbrook {

// The time text shared by the timer label and the two gauge timers: hours, minutes within the hour and
// seconds within the minute, each rounded down, in the text type's pattern.
class TimerText {
public:
    TimerText() = delete;

    // The text type's own pattern, or "" for a value that is no text type.
    static std::string_view Pattern(TextType type);

    // Replaces `out` with the text of `seconds`, in `pattern` when it is not empty (same arguments as the
    // type's pattern). Returns false and leaves `out` alone for a negative or non-finite time or an
    // unknown type, so a widget keeps the text it showed. Reuses `out`'s buffer.
    static bool Write(std::string& out, TextType type, float seconds, std::string_view pattern = {});

    // The hours, minutes within the hour and seconds within the minute Write shows for `seconds`; false
    // where Write would refuse.
    static bool Parts(TextType type, float seconds, int& h, int& m, int& s);
};

// The text of a timer written every frame: formats again only when the numbers shown, the type or the
// pattern change, since the shown text moves once a second at most.
class TimerTextCache {
public:
    // As TimerText::Write into text().
    bool Write(TextType type, float seconds, std::string_view pattern = {});
    [[nodiscard]] const std::string& text() const { return m_text; }

private:
    std::string m_text;
    std::string m_pattern;
    TextType m_type = TextType::HHMMSS;
    int m_h = 0;
    int m_m = 0;
    int m_s = 0;
    bool m_written = false;
};

}  // namespace Tollbrook
