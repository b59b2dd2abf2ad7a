#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The engine log: lines go to standard error while enabled, and the most recent ones are kept so
// tests can read what was logged.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // The global switch; while off nothing is printed or recorded.
    static bool enabled();
    static void enabled(bool on);
    // Printing to standard error; tests usually keep it off and read the record.
    static bool echo();
    static void echo(bool on);

    struct Line {
        LogLevel level;
        std::string text;
    };
    static const std::vector<Line>& lines();
    static void ClearLines();
    // True when any recorded line of at least `level` contains `part`.
    static bool Contains(std::string_view part, LogLevel level = LogLevel::Info);
};

}  // namespace platform
