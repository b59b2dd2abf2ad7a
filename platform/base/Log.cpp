#include "platform/base/Log.h"

#include <cstdio>

namespace platform {
namespace {

constexpr size_t kKeptLines = 4096;

struct LogState {
    bool enabled = true;
    bool echo = true;
    std::vector<Log::Line> lines;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.enabled) return;
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
}

bool Log::enabled() { return State().enabled; }
void Log::enabled(bool on) { State().enabled = on; }
bool Log::echo() { return State().echo; }
void Log::echo(bool on) { State().echo = on; }
const std::vector<Log::Line>& Log::lines() { return State().lines; }
void Log::ClearLines() { State().lines.clear(); }

bool Log::Contains(std::string_view part, LogLevel level) {
    for (const Line& line : State().lines) {
        if (line.level >= level && line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace platform
