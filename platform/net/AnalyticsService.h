#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// Named events with text parameters, fire-and-forget; parameters keep the order they were added in.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string name, AnalyticsParams params) = 0;
};

}  // namespace platform
