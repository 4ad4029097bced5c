#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {

// An SVG's own size in pixels as the rasteriser makes it (its root's width and height, in
// pixels or without a unit, rounded up), read from the text without drawing it. Null when the
// root has no such sizes (a percentage, another unit, only a viewBox): then only rasterising
// tells.
std::optional<PixelSize> ReadSvgSize(std::string_view svg);

}  // namespace engine
