/*
 * Turns a sprite name into the path of an existing picture inside one folder, after rejecting
 * names that could lead elsewhere, and returns nothing when no picture exists.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/AssetSource.h"

namespace engine {

// Trailing slashes are dropped so that joining adds exactly one; "/" alone becomes the empty
// folder.
SpriteAtlas::SpriteAtlas(std::string folder) : folder_(std::move(folder)) {
    while (!folder_.empty() && folder_.back() == '/') folder_.pop_back();
}

bool SpriteAtlas::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::string> SpriteAtlas::GetSprite(std::string_view name, const AssetSource& assets) const {
    if (!IsPlainName(name)) return std::nullopt;
    std::string path = folder_.empty() ? std::string(name) : folder_ + "/" + std::string(name);
    const size_t stem = path.size();
    for (const char* ext : {".svg", ".png"}) {
        path.resize(stem);
        path += ext;
        if (assets.Exists(path)) return path;
    }
    return std::nullopt;
}

}  // namespace engine
