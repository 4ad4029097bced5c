/*
 * Turns a loaded SDL surface into plain channel numbers that a test can compare. Picture frees its
 * surface when it goes out of scope, PixelAt reads one pixel, and ColourNear judges it with a
 * message showing both colours.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zuli::app {

// Reading back the pictures the program wrote.
struct Rgb {
    int r, g, b;
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

inline Rgb PixelAt(const SDL_Surface& s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const uint8_t*>(s.pixels) + y * s.pitch;
    Uint32 value = 0;
    // Only the pixel's own bytes are copied over a zeroed value, so the unused byte of a 3-byte
    // pixel stays 0.
    std::memcpy(&value, row + x * s.format->BytesPerPixel, s.format->BytesPerPixel);
    SDL_GetRGB(value, s.format, &r, &g, &b);
    return {r, g, b};
}

// Each channel of got within tolerance of want's.
inline ::testing::AssertionResult ColourNear(Rgb got, Rgb want, int tolerance) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got.r << "," << got.g << "," << got.b << " is not within " << tolerance
                                         << " of " << want.r << "," << want.g << "," << want.b;
}

}  // namespace zuli::app
