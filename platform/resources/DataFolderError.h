#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The user data folder cannot be created or written; the message names the path.
class DataFolderError : public std::runtime_error {
public:
    explicit DataFolderError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
