#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/AnalyticsService.h"

namespace platform {

// Keeps every event in memory, in the order sent, so tests can read what the game reported.
class RecordingAnalyticsService : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };

    void LogEvent(std::string name, AnalyticsParams params) override;

    const std::vector<Event>& events() const { return m_events; }
    // The most recent event of that name, or null.
    const Event* Last(std::string_view name) const;
    size_t Count(std::string_view name) const;
    void Clear() { m_events.clear(); }

private:
    std::vector<Event> m_events;
};

}  // namespace platform
