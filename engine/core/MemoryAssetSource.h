#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetSource.h"

namespace engine {

// Files held in memory by resource path, for tests and headless tools; a path not put here is
// read from the fallback source, when there is one (a content folder under a test's own files).
class MemoryAssetSource : public AssetSource {
public:
    explicit MemoryAssetSource(const AssetSource* fallback = nullptr) : fallback_(fallback) {}

    void Put(std::string path, std::string_view text);
    void Put(std::string path, std::vector<uint8_t> bytes);
    void Clear() { files_.clear(); }

    std::optional<std::vector<uint8_t>> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    // How often Read was asked, so a test can see a cache at work.
    int reads() const { return reads_; }

private:
    std::map<std::string, std::vector<uint8_t>, std::less<>> files_;
    const AssetSource* fallback_;
    mutable int reads_ = 0;
};

}  // namespace engine
