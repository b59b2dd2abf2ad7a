#pragma once

#include <string>
#include <string_view>

#include "platform/base/Formatter.h"
#include "platform/base/Log.h"

namespace Tollbrook {

// An info line formatted into one buffer kept for the next line: the shift logs lines with every order,
// pour and serve, and a fresh string each time would be a heap allocation in play.
template <class... Args>
void LogInfo(std::string_view pattern, const Args&... args) {
    if (!platform::Log::enabled()) return;
    static std::string line;
    line.clear();
    platform::Formatter::AppendFormat(line, pattern, args...);
    platform::Log::Info(line);
}

}  // namespace Tollbrook
