#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the engine reads art, fonts, sounds and templates by resource path
// ("Sprites/Coin.svg"). The game plugs in its asset bundles; tests and tools use a folder.
// Bytes that stay where they are while owner lives.
struct PinnedBytes {
    std::shared_ptr<const void> owner;
    std::span<const uint8_t> bytes;
};

class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::optional<std::vector<uint8_t>> Read(std::string_view path) const = 0;
    // The bytes of path without a copy where the source keeps them (a mapped bundle: only the
    // pages read become resident), for a reader that holds them long (a font); a copy
    // otherwise.
    virtual std::optional<PinnedBytes> Pin(std::string_view path) const;
    virtual bool Exists(std::string_view path) const { return Read(path).has_value(); }
};

// Reads paths below one folder, refusing any path that would leave it.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::vector<uint8_t>> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override;

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::filesystem::path root_;
};

}  // namespace engine
