#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetSource;

// A named set of sprites. The art of an atlas is one folder of pictures ("Atlas/Character"),
// each sprite a file named after it, SVG first, PNG if there is no SVG.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string folder);

    const std::string& folder() const { return folder_; }

    // The resource path of sprite name, or none when the art is missing. A name that is not a
    // plain file name (empty, with a slash, "." or "..") finds nothing, so table text cannot
    // reach outside the atlas.
    std::optional<std::string> GetSprite(std::string_view name, const AssetSource& assets) const;

    static bool IsPlainName(std::string_view name);

private:
    std::string folder_;
};

}  // namespace engine
