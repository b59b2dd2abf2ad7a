#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The content root is missing or unusable; the message names the path so the host can print one
// line and stop.
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
