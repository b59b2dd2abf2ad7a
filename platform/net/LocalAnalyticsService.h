#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/net/AnalyticsService.h"

namespace platform {

// Appends every event to "<data folder>/analytics.jsonl", one JSON object per line:
//   {"event":"<name>","params":{"<key>":"<text>",...}}
// with the parameters in the order they were added (a repeated key is written as it was sent). Each
// line is flushed at once so a crash loses nothing already sent. Analytics never stops the game: a
// file that cannot be opened or written is logged once as an error and later events are dropped.
class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit LocalAnalyticsService(const std::filesystem::path& dataFolder);
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void LogEvent(std::string name, AnalyticsParams params) override;

    const std::filesystem::path& path() const { return m_path; }
    // False once opening or writing failed.
    bool healthy() const { return !m_failed; }

    // One event's line, without the line break.
    static std::string EventLine(const std::string& name, const AnalyticsParams& params);

private:
    void Fail(const std::string& why);

    std::filesystem::path m_path;
    std::FILE* m_file = nullptr;
    bool m_failed = false;
};

}  // namespace platform
