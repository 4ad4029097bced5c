/*
 * Saves a small text whole or not at all. Write fills a temporary file beside the target, flushes
 * it to disk and renames it over the target, so a failure before the rename leaves the former file
 * as it was.
 */
#include "services/auth/SecretFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuli::services::SecretFile {

bool Write(const std::filesystem::path& file, const std::string& text, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Beside the target, because rename replaces a file in one step only within a single
    // filesystem.
    const std::filesystem::path temporary = file.string() + ".tmp";
    ::unlink(temporary.c_str());
    // Created 0600 from the start: a chmod after writing would leave a moment of wider access.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (error) *error = temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    size_t written = 0;
    bool ok = true;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A signal stopped the call before it wrote anything; the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close may change errno, so the reason for a failed write or fsync is kept first.
    const int savedErrno = errno;
    ::close(fd);
    if (ok && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    if (error) *error = file.string() + ": " + std::strerror(ok ? errno : savedErrno);
    ::unlink(temporary.c_str());
    return false;
}

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Remove(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

}  // namespace zuli::services::SecretFile
