#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The settings file cannot be opened or written (a missing or read-only folder); the message names
// the path so the host can print one line and stop.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
