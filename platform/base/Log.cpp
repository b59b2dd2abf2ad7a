#include "platform/base/Log.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr size_t kKeptLines = 4096;
// Room each kept text starts with: most lines fit it, so a line is written without allocating.
constexpr size_t kLineRoom = 64;

struct LogState {
    bool enabled = true;
    bool echo = true;
    std::vector<Log::Line> lines;
    // Texts of dropped and cleared lines, written into again by later lines so that a steady stream of
    // lines allocates nothing.
    std::vector<std::string> spare;
};

void Drop(LogState& s, size_t count) {
    for (size_t i = 0; i < count; ++i) s.spare.push_back(std::move(s.lines[i].text));
    s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(count));
}

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.enabled) return;
    if (s.echo)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    if (s.lines.capacity() < kKeptLines) {
        // Every text the record will keep is made with the first line, so later lines (a shift logs a
        // few a minute) reuse them from the start rather than once the record is full.
        s.lines.reserve(kKeptLines);
        s.spare.reserve(kKeptLines);
        while (s.lines.size() + s.spare.size() < kKeptLines) s.spare.emplace_back().reserve(kLineRoom);
    }
    if (s.lines.size() >= kKeptLines) Drop(s, kKeptLines / 2);
    Log::Line& line = s.lines.emplace_back();
    line.level = level;
    if (!s.spare.empty()) {
        line.text = std::move(s.spare.back());
        s.spare.pop_back();
    }
    line.text.assign(text);
}

bool Log::enabled() {
    return State().enabled;
}
void Log::enabled(bool on) {
    State().enabled = on;
}
bool Log::echo() {
    return State().echo;
}
void Log::echo(bool on) {
    State().echo = on;
}
const std::vector<Log::Line>& Log::lines() {
    return State().lines;
}
void Log::ClearLines() {
    LogState& s = State();
    Drop(s, s.lines.size());
}

bool Log::Contains(std::string_view part, LogLevel level) {
    for (const Line& line : State().lines) {
        if (line.level >= level && line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace platform
