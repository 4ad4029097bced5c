/*
 * Keeps file bytes in a map by path and asks the fallback only for a path the map lacks; putting a
 * path again replaces its bytes.
 */
#include "engine/core/MemoryAssetSource.h"

namespace engine {

void MemoryAssetSource::Put(std::string path, std::string_view text) {
    files_[std::move(path)] = std::vector<uint8_t>(text.begin(), text.end());
}

void MemoryAssetSource::Put(std::string path, std::vector<uint8_t> bytes) { files_[std::move(path)] = std::move(bytes); }

std::optional<std::vector<uint8_t>> MemoryAssetSource::Read(std::string_view path) const {
    // Counted before the lookup, so misses and fallback reads count too.
    ++reads_;
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    return fallback_ ? fallback_->Read(path) : std::nullopt;
}

bool MemoryAssetSource::Exists(std::string_view path) const {
    return files_.contains(path) || (fallback_ && fallback_->Exists(path));
}

}  // namespace engine
