#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Holds the data folder for one game: flock(2) on "<folder>/lock", exclusive and without waiting, so a
// second game on the same folder refuses to start instead of interleaving its saves with the first.
// The system drops the lock when the process ends, however it ends, so a crash leaves nothing stale.
class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "lock";

    // Throws DataFolderInUseError when another holder has the folder, DataFolderError when the lock
    // file cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_fd = -1;
};

}  // namespace platform
