/*
 * Writes analytics events to a file as JSON lines. The constructor opens the file for appending,
 * and LogEvent builds a line through EventLine, then writes and flushes it. Trouble in either
 * place ends in Fail, which closes the file and sets the flag that makes later LogEvent calls
 * return at once.
 */
#include "platform/net/LocalAnalyticsService.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace platform {

LocalAnalyticsService::LocalAnalyticsService(const std::filesystem::path& dataFolder)
    : m_path(dataFolder / kFileName) {
    m_file = std::fopen(m_path.c_str(), "ab");
    if (!m_file) Fail(std::string("cannot open: ") + std::strerror(errno));
}

LocalAnalyticsService::~LocalAnalyticsService() {
    if (m_file) std::fclose(m_file);
}

std::string LocalAnalyticsService::EventLine(const std::string& name, const AnalyticsParams& params) {
    // Written by hand rather than through an object so that a repeated key keeps its place and value.
    using nlohmann::json;
    // With the `replace` handler, invalid UTF-8 in a name or value becomes the replacement
    // character; the default handler would throw out of LogEvent.
    std::string line =
        "{\"event\":" + json(name).dump(-1, ' ', false, json::error_handler_t::replace) + ",\"params\":{";
    bool first = true;
    for (const auto& [key, value] : params) {
        if (!first) line += ',';
        first = false;
        line += json(key).dump(-1, ' ', false, json::error_handler_t::replace);
        line += ':';
        line += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    line += "}}";
    return line;
}

void LocalAnalyticsService::LogEvent(std::string name, AnalyticsParams params) {
    if (m_failed || !m_file) return;
    const std::string line = EventLine(name, params) + '\n';
    if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size() || std::fflush(m_file) != 0)
        Fail(std::string("cannot write: ") + std::strerror(errno));
}

void LocalAnalyticsService::Fail(const std::string& why) {
    if (m_failed) return;
    m_failed = true;
    Log::Error("analytics: " + m_path.string() + ": " + why + "; events are no longer recorded");
    if (m_file) {
        std::fclose(m_file);
        // Cleared so the destructor doesn't close the same FILE a second time.
        m_file = nullptr;
    }
}

}  // namespace platform
