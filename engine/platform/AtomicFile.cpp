/*
 * Builds new content in a temporary file beside the target and renames it into place, and can also
 * probe for that ability or list leftovers. A write runs in a fixed order: folder, temporary file,
 * bytes, fsync, close, rename, folder fsync. A failure in any step up to the rename leaves the
 * target as it was. MakeTempFile hands an open descriptor and a real file name to its caller, who
 * has to close the one and unlink or rename the other. AtomicTempFiles recognises files by the
 * name pattern MakeTempFile uses, so the two have to change together.
 */
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string Reason(int err) { return std::strerror(err); }

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        // write may take fewer bytes than asked: if 4 of 10 go out, the next round offers the
        // remaining 6 from data + 4.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal came before any byte was taken, so the same range is offered again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The rename itself lives in the folder's entry table; without this a power cut right after
// the rename may bring back the old file.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Nothing is reported from here: the rename has already happened and the new content is in
    // place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::vector<std::filesystem::path> AtomicTempFiles(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> found;
    // For "prefs.json" the prefix has 11 characters, so a match such as "prefs.json.a1B2c3.tmp"
    // has 21.
    const std::string prefix = path.filename().string() + ".";
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list; an error midway ends the
    // walk with what was found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "<name>." + six characters of mkstemps + ".tmp"
        if (name.size() == prefix.size() + 10 && name.starts_with(prefix) && name.ends_with(".tmp"))
            found.push_back(it->path());
    }
    return found;
}

namespace {

bool MakeFolderOf(const std::filesystem::path& path, std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    // A bare file name lies in the working folder, so there is nothing to create.
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) error = "cannot create folder " + folder.string() + ": " + ec.message();
    return !ec;
}

// A temporary file beside `path` (its name in `pattern`), or -1 with `error` set.
int MakeTempFile(const std::filesystem::path& path, std::string& pattern, std::string& error) {
    pattern = path.string() + ".XXXXXX.tmp";
    // The 4 is the length of ".tmp", which tells mkostemps where the six X end. It rewrites them
    // in place, so pattern then holds the real name.
    const int fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd < 0) error = "cannot create " + pattern + ": " + Reason(errno);
    return fd;
}

}  // namespace

bool CanWriteFileAtomically(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // A temporary file could be made beside a folder of this name, but the rename over it would
    // fail, so the probe has to look for this itself.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot write " + path.string() + ": it is a folder";
        return false;
    }
    if (!MakeFolderOf(path, error)) return false;
    std::string probe;
    const int fd = MakeTempFile(path, probe, error);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    if (!MakeFolderOf(path, error)) return false;
    std::string pattern;
    int fd = MakeTempFile(path, pattern, error);
    if (fd < 0) return false;
    const std::filesystem::path temp = pattern;
    ::fchmod(fd, 0644);  // mkostemps makes it private; the file it replaces was not
    // Takes the error number as a value because close and unlink may overwrite errno; callers save
    // it before cleaning up.
    auto fail = [&](const char* step, int err) {
        error = std::string(step) + " " + temp.string() + ": " + Reason(err);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd, content)) {
        int err = errno;
        ::close(fd);
        return fail("cannot write", err);
    }
    // Has to come before the rename: otherwise the new name could reach the disk ahead of its
    // bytes, and a power cut would leave an empty or partial file.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("cannot flush", err);
    }
    // The descriptor is not closed again after a failed close, since its number may already belong
    // to another file.
    if (::close(fd) != 0) return fail("cannot close", errno);
    // Both names are in one folder, so this stays within one file system, where rename replaces
    // the target in a single step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        error = "cannot rename " + temp.string() + " to " + path.string() + ": " + Reason(err);
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace engine
