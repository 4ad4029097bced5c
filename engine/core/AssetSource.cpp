#include "engine/core/AssetSource.h"

#include <string>

#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

// The largest asset of the game is a font collection of some 20 MB.
constexpr size_t kMaxAssetBytes = size_t{256} << 20;

}  // namespace

std::optional<std::filesystem::path> FolderAssetSource::Resolve(std::string_view path) const {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute()) return std::nullopt;
    // Normalising has already folded inner dots, so "a/../b" passes as "b", while "a/../../b"
    // becomes "../b" and is refused.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return root_ / relative;
}

std::optional<PinnedBytes> AssetSource::Pin(std::string_view path) const {
    auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    auto kept = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    const std::span<const uint8_t> view(*kept);
    return PinnedBytes{std::move(kept), view};
}

std::optional<std::vector<uint8_t>> FolderAssetSource::Read(std::string_view path) const {
    const auto full = Resolve(path);
    if (!full) return std::nullopt;
    std::string error;
    // A named pipe or a device in the folder is refused rather than blocking the read.
    return ReadRegularFileBytes(*full, kMaxAssetBytes, error);
}

bool FolderAssetSource::Exists(std::string_view path) const {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && std::filesystem::is_regular_file(*full, ec);
}

}  // namespace engine
