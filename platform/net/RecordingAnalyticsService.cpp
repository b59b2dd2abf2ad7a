/*
 * Stores events in a vector that Last searches from the back and Count scans in full.
 */
#include "platform/net/RecordingAnalyticsService.h"

#include <algorithm>
#include <utility>

namespace platform {

void RecordingAnalyticsService::LogEvent(std::string name, AnalyticsParams params) {
    m_events.push_back({std::move(name), std::move(params)});
}

// The pointer refers into m_events, so a later LogEvent or Clear can leave it dangling.
const RecordingAnalyticsService::Event* RecordingAnalyticsService::Last(std::string_view name) const {
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

size_t RecordingAnalyticsService::Count(std::string_view name) const {
    return static_cast<size_t>(
        std::count_if(m_events.begin(), m_events.end(), [&](const Event& e) { return e.name == name; }));
}

}  // namespace platform
