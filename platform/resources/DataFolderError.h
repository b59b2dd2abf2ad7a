#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The user data folder cannot be found, created or written; the message names the path.
class DataFolderError : public std::runtime_error {
public:
    explicit DataFolderError(const std::string& message) : std::runtime_error(message) {}
};

// Another game holds the data folder (see DataFolderLock).
class DataFolderInUseError : public DataFolderError {
public:
    explicit DataFolderInUseError(const std::string& message) : DataFolderError(message) {}
};

}  // namespace platform
