/*
 * Reads whole files into memory under a size cap, refusing whatever is not a regular file. Both
 * public readers go through ReadWhole, which gets its descriptor from OpenRegularFile, checks the
 * stated size, then reads to the end and closes it. A failure comes back as an empty optional or
 * -1, with the reason in `error` and its kind in `problem`; on success `error` keeps what it held,
 * so callers go by the return value.
 */
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

void Set(FileProblem* problem, FileProblem value) {
    // Callers may pass no `problem`, so null is skipped here once instead of at each use.
    if (problem) *problem = value;
}

template <class Buffer>
std::optional<Buffer> ReadWhole(const std::filesystem::path& file, size_t maxBytes, std::string& error,
                                FileProblem* problem) {
    const int fd = OpenRegularFile(file, error, problem);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<uint64_t>(info.st_size);
    // Refused before the buffer is allocated, so a huge file costs no memory.
    if (size > maxBytes) {
        ::close(fd);
        error = file.string() + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                " allowed";
        Set(problem, FileProblem::TooLarge);
        return std::nullopt;
    }
    Buffer bytes(static_cast<size_t>(size), 0);
    size_t got = 0;
    // One byte past the stated size tells a file that grew since fstat from one that did not.
    while (true) {
        // A full buffer gets one more byte, since read() asked for zero bytes returns 0, which
        // would pass for the end. With size and limit both 10, the buffer grows to 11; an eleventh
        // byte makes got 11 and ends the loop, to be refused below.
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(bytes.size() + 1);
        }
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(bytes.data()) + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before close(), which may overwrite errno.
            const int err = errno;
            ::close(fd);
            error = file.string() + ": cannot read (" + std::strerror(err) + ")";
            Set(problem, FileProblem::Unreadable);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        error = file.string() + ": more than the " + std::to_string(maxBytes) + " bytes allowed";
        Set(problem, FileProblem::TooLarge);
        return std::nullopt;
    }
    // Drops the spare probe byte, and the unread tail when the file shrank meanwhile.
    bytes.resize(got);
    Set(problem, FileProblem::None);
    return bytes;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& file, std::string& error, FileProblem* problem) {
    // Non-blocking, so a named pipe without a writer opens at once (to be refused below).
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means a parent in the path is not a folder, so nothing can exist there either.
        if (err == ENOENT || err == ENOTDIR) {
            error = file.string() + ": no such file";
            Set(problem, FileProblem::Missing);
        } else {
            error = file.string() + ": cannot open (" + std::strerror(err) + ")";
            Set(problem, FileProblem::Unreadable);
        }
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        error = file.string() + ": cannot read (" + std::strerror(err) + ")";
        Set(problem, FileProblem::Unreadable);
        return -1;
    }
    // Checked on the open descriptor, not the path, so the answer holds for the very file that
    // will be read even if the path is replaced in between.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        error = file.string() + ": " + KindOf(info.st_mode) + ", not a regular file";
        Set(problem, FileProblem::NotRegular);
        return -1;
    }
    // Reads of a regular file never block anyway; plain mode for whoever reads the descriptor.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Set(problem, FileProblem::None);
    return fd;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& error,
                                           FileProblem* problem) {
    return ReadWhole<std::string>(file, maxBytes, error, problem);
}

std::optional<std::vector<uint8_t>> ReadRegularFileBytes(const std::filesystem::path& file, size_t maxBytes,
                                                         std::string& error, FileProblem* problem) {
    return ReadWhole<std::vector<uint8_t>>(file, maxBytes, error, problem);
}

}  // namespace engine
