/*
 * Decodes single pixels of an SDL surface, and counts those close to a colour or differing between
 * two surfaces. Both counters read through PixelAt, so they share its bounds check and its
 * handling of the pixel format.
 */
#include "engine/render/PixelProbe.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << ')';
}

Rgba PixelAt(const SDL_Surface& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h || !s.pixels) return {};
    Uint32 value = 0;
    const auto* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel;
    // Copied as bytes because a pixel's address need not be aligned for a 32-bit read.
    SDL_memcpy(&value, p, std::min<size_t>(s.format->BytesPerPixel, sizeof value));
    Rgba c;
    SDL_GetRGBA(value, s.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

int CountNear(const SDL_Surface& s, RectI area, Rgba want, int tolerance) {
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    // An area wholly outside the surface leaves an empty range, and the count is 0.
    const int x1 = std::min(area.x + area.w, s.w), y1 = std::min(area.y + area.h, s.h);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Near(PixelAt(s, x, y), want, tolerance)) ++n;
    return n;
}

int CountDifferent(const SDL_Surface& a, const SDL_Surface& b, int tolerance) {
    // Sizes of 4 by 3 and 5 by 2 give 12.
    if (a.w != b.w || a.h != b.h) return std::max(a.w * a.h, b.w * b.h);
    auto far = [tolerance](int x, int y) { return (x > y ? x - y : y - x) > tolerance; };
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const Rgba p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            if (far(p.r, q.r) || far(p.g, q.g) || far(p.b, q.b) || far(p.a, q.a)) ++n;
        }
    return n;
}

SurfacePtr LoadImageRgba(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return nullptr;
    // The conversion makes a new surface for the caller, and the loaded one is freed on return.
    // RGBA32 means the byte order r, g, b, a in memory on any platform.
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace engine
