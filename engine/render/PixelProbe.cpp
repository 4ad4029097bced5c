#include "engine/render/PixelProbe.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << ')';
}

Rgba PixelAt(const SDL_Surface& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h || !s.pixels) return {};
    Uint32 value = 0;
    const auto* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel;
    SDL_memcpy(&value, p, std::min<size_t>(s.format->BytesPerPixel, sizeof value));
    Rgba c;
    SDL_GetRGBA(value, s.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

int CountNear(const SDL_Surface& s, RectI area, Rgba want, int tolerance) {
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.w, s.w), y1 = std::min(area.y + area.h, s.h);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Near(PixelAt(s, x, y), want, tolerance)) ++n;
    return n;
}

}  // namespace engine
