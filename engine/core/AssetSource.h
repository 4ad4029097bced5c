#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the engine reads art, fonts, sounds and templates by resource path
// ("Sprites/Coin.svg"). The game plugs in its asset bundles; tests and tools use a folder.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::optional<std::vector<uint8_t>> Read(std::string_view path) const = 0;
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
