/*
 * Keeps downloaded bundles on disk under a path built from name and content hash, so a bundle
 * whose hash has changed misses here instead of yielding its old content.
 */
#include "game/frame/resources/BundleCache.h"

#include "game/frame/bundles/FileBytes.h"

namespace zuli {
namespace {

// One flat folder per bundle, so "ui" and "ui/menu.bundle" never share a folder.
std::string FolderName(std::string_view name) {
    std::string out;
    for (char c : name) {
        // The percent sign is escaped too, or "a%2Fb" and "a/b" would share a folder; they become
        // "a%252Fb" and "a%2Fb".
        if (c == '%') out += "%25";
        else if (c == '/') out += "%2F";
        else out += c;
    }
    return out;
}

}  // namespace

bool BundleCache::IsReady() {
    if (!prepared_) {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        prepared_ = true;
    }
    return prepared_;
}

std::filesystem::path BundleCache::PathOf(std::string_view name, const Hash128& hash) const {
    return folder_ / FolderName(name) / hash.ToString();
}

bool BundleCache::IsCached(std::string_view name, const Hash128& hash) const {
    std::error_code ec;
    // Store refuses a zero hash, so such a bundle is reported as not cached without a look at the
    // disk.
    return !hash.IsZero() && std::filesystem::is_regular_file(PathOf(name, hash), ec);
}

std::optional<std::vector<uint8_t>> BundleCache::Load(std::string_view name, const Hash128& hash,
                                                      std::string& error) const {
    return ReadFileBytes(PathOf(name, hash), error);
}

bool BundleCache::Store(std::string_view name, const Hash128& hash, std::span<const uint8_t> bytes,
                        std::string& error) {
    if (hash.IsZero()) {
        error = "a bundle without a content hash is not cached";
        return false;
    }
    const std::filesystem::path file = PathOf(name, hash);
    // The older versions are removed only after the new file is written; a failed write returns
    // before the removal.
    if (!WriteFileBytes(file, bytes, error)) return false;
    std::error_code ec;
    for (const auto& old : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (old.path() != file) std::filesystem::remove_all(old.path(), ec);
    return true;
}

void BundleCache::Remove(std::string_view name, const Hash128& hash) {
    std::error_code ec;
    std::filesystem::remove(PathOf(name, hash), ec);
}

}  // namespace zuli
