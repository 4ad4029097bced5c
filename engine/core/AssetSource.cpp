/*
 * Serves resource paths from a folder on disk; each lookup is first normalised and checked, so a
 * refused path looks the same as a missing file.
 */
#include "engine/core/AssetSource.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::filesystem::path> FolderAssetSource::Resolve(std::string_view path) const {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute()) return std::nullopt;
    // Normalising has already folded inner dots, so "a/../b" passes as "b", while "a/../../b"
    // becomes "../b" and is refused.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return root_ / relative;
}

std::optional<std::vector<uint8_t>> FolderAssetSource::Read(std::string_view path) const {
    const auto full = Resolve(path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FolderAssetSource::Exists(std::string_view path) const {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && std::filesystem::is_regular_file(*full, ec);
}

}  // namespace engine
