#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace engine {

// Reading back what was drawn, for screenshot checks: pixels of an RGBA32 surface, as
// Renderer::ReadPixels and RenderSystem::Capture give.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c);

// Out-of-range points read as transparent black.
Rgba PixelAt(const SDL_Surface& surface, int x, int y);

// Colour channels within tolerance of each other (alpha not compared).
constexpr bool Near(Rgba a, Rgba b, int tolerance = 8) {
    auto close = [tolerance](int x, int y) { return (x > y ? x - y : y - x) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Pixels of area (clipped to the surface) near want.
int CountNear(const SDL_Surface& surface, RectI area, Rgba want, int tolerance = 8);

// Pixels that differ by more than tolerance on any channel, alpha included; every pixel of the
// larger one when the sizes differ. For comparing a frame with a saved one.
int CountDifferent(const SDL_Surface& a, const SDL_Surface& b, int tolerance = 0);

// A PNG (or any image SDL_image reads) as RGBA32; null with SDL's error set when unreadable.
SurfacePtr LoadImageRgba(const std::filesystem::path& file);

}  // namespace engine
