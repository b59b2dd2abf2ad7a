/*
 * Puts "[category] " before a message and hands it to the platform log. Write and i send warnings
 * unconditionally, while e sends errors subject to a setting per category.
 */
#include "foundation/Log.h"

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

std::string Log::Line(std::string_view category, std::string_view message) {
    std::string line;
    line.reserve(category.size() + message.size() + 3);
    line.append("[").append(category).append("] ").append(message);
    return line;
}

std::string Log::SwitchKey(Category category) {
    return "LOG" + EnumToString(category);
}

void Log::Write(std::string_view category, std::string_view message) {
    platform::Log::Warning(Line(category, message));
}

void Log::i(Category category, std::string_view message) {
    Write(EnumName(category), message);
}

void Log::e(Category category, std::string_view message) {
    // The default of 1 keeps a category on until its setting holds another value.
    if (platform::Application::current().settings().GetInt(SwitchKey(category), 1) != 1) return;
    platform::Log::Error(Line(EnumToString(category), message));
}

}  // namespace Tollbrook
