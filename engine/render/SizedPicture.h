#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// How a picture made for one drawn size looks. Without borders the art is stretched over the
// whole size; with them it is cut in nine: corners at borderScale output pixels per art pixel,
// edges stretched along one axis, the centre along both (or left clear without fillCenter).
// Borders too wide for the size shrink in proportion.
struct SizedLook {
    PixelSize size;
    float left = 0, bottom = 0, right = 0, top = 0;  // in the art's own pixels
    float borderScale = 1;
    bool fillCenter = true;

    bool operator==(const SizedLook&) const = default;
    bool sliced() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// The art's height in pixels to rasterise it at for look, given its own size.
int SizedArtHeight(const SizedLook& look, PixelSize native);

// A new ARGB8888 surface of look.size made from art, rasterised at SizedArtHeight (art's own
// size is native). Null when the size is empty or SDL runs out of memory.
SurfacePtr ComposeSized(SDL_Surface& art, PixelSize native, const SizedLook& look);

}  // namespace engine
