/*
 * Ties an exclusive flock to the life of an object: construction takes the lock or throws, and
 * destruction closes the descriptor.
 */
#include "platform/resources/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/resources/DataFolderError.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor and holding
    // the lock after this process ends.
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        throw DataFolderError("cannot make the lock file " + file.string() + ": " + std::strerror(errno));
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return;
    // close can overwrite errno, so it is saved first. The descriptor is closed by hand because a
    // throwing constructor does not run the destructor.
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    if (error == EWOULDBLOCK)
        throw DataFolderInUseError("the data folder " + folder.string() + " is in use by another game");
    throw DataFolderError("cannot lock the data folder " + folder.string() + ": " + std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    // Closing the only descriptor releases the lock.
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace platform
