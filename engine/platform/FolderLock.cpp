/*
 * Takes a non-blocking flock on a file in the folder and keeps the open descriptor as the token of
 * the hold. An fd_ of -1 means nothing is held, and closing the descriptor releases the lock.
 * Moves hand the descriptor on, so one object at a time closes it.
 */
#include "engine/platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

// Leaving -1 behind keeps the source's destructor from closing the descriptor, which would end the
// hold just moved.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      takenByAnother_(other.takenByAnother_),
      why_(std::move(other.why_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // A hold already owned is released before the other is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        takenByAnother_ = other.takenByAnother_;
        why_ = std::move(other.why_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock FolderLock::Take(const std::filesystem::path& folder) {
    FolderLock lock;
    const std::filesystem::path file = (folder.empty() ? std::filesystem::path(".") : folder) / kFileName;
    // O_CLOEXEC keeps the descriptor out of programs started with exec, where an inherited copy
    // would keep the lock alive after this object is gone.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        lock.why_ = "cannot open " + file.string() + " (" + std::strerror(errno) + ")";
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        // EWOULDBLOCK alone means a conflicting hold. flock goes by the opened file, so a second
        // Take in this same process is refused in the same way.
        lock.takenByAnother_ = err == EWOULDBLOCK;
        lock.why_ = lock.takenByAnother_ ? "another program is using " + folder.string() + " (it holds " +
                                               file.string() + ")"
                                         : "cannot lock " + file.string() + " (" + std::strerror(err) + ")";
        return lock;
    }
    lock.fd_ = fd;
    return lock;
}

}  // namespace engine
