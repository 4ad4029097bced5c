/*
 * Draws a finished layout into a single ARGB surface. RasteriseText walks the lines and runs once
 * for outlines, if there are any, and once for fills; SDL_ttf renders each run to a surface of its
 * own, which BlendOver lays on the canvas. Positions come from the layout, so hiding characters
 * never moves the others.
 */
#include "engine/text/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

// Both surfaces must hold 32-bit pixels with alpha in the top byte; the format is not checked
// here. The rectangle is clipped to dst, so x and y may be negative.
void BlendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    for (int py = y0; py < y1; ++py) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src.pixels) + (py - y) * src.pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst.pixels) + py * dst.pitch);
        for (int px = x0; px < x1; ++px) {
            const uint32_t sp = s[px - x];
            const uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            uint32_t& dp = d[px];
            const uint32_t da = dp >> 24;
            // Here the formula below would give the source pixel unchanged, so it is copied.
            if (sa == 255 || da == 0) {
                dp = sp;
                continue;
            }
            // White with sa = 128 over opaque black: keep is 255 * 127 = 32385, oa is 32640 +
            // 32385 = 65025, so alpha is 255 and each channel 255 * 128 * 255 / 65025 = 128. The
            // largest sums stay far below the limit of 32 bits.
            const uint32_t keep = da * (255 - sa);          // destination weight, x255
            const uint32_t oa = sa * 255 + keep;            // out alpha, x255
            uint32_t out = (oa / 255) << 24;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                out |= ((sc * sa * 255 + dc * keep) / oa) << shift;
            }
            dp = out;
        }
    }
}

namespace {

// The end of the run's bytes after at most budget characters, taking them from budget.
uint32_t VisibleEnd(const std::string& text, const GlyphRun& run, int& budget) {
    if (budget < 0) return run.end;
    uint32_t pos = run.begin;
    while (pos < run.end && budget > 0) {
        ++pos;
        while (pos < run.end && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
        --budget;
    }
    return pos;
}

}  // namespace

SurfacePtr RasteriseText(FontLibrary& fonts, const TextLayoutResult& layout, const TextLayoutSettings& settings,
                         int visibleCharacters) {
    if (layout.width <= 0 || layout.height <= 0) return nullptr;
    const int pad = std::max(0, settings.outline);
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, std::min(layout.width + 2 * pad, kMaxTextSurface),
                                                     std::min(layout.height + 2 * pad, kMaxTextSurface), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    SDL_FillRect(canvas.get(), nullptr, 0);

    std::string text;
    const auto draw = [&](const GlyphRun& run, uint32_t end, const TextLine& line, TextColor color, int outline,
                          int shift) {
        TTF_Font* font = fonts.Font(run.face, run.style.size, run.style.bold, outline);
        const int room = canvas->w - (pad + run.x + shift);
        if (!font || end <= run.begin || room <= 0 || line.y + pad + shift >= canvas->h) return;
        // Estimates the count from the run's average width per byte: 10000 bytes, 80000 pixels
        // wide, with room for 4000 keep 500 + 8 characters. The 64-bit product avoids overflow,
        // and the minimum keeps the limit set by visibleCharacters.
        if (run.width > room) {
            // Past the largest picture we make: only about as many characters as fit.
            int keep = static_cast<int>(static_cast<int64_t>(end - run.begin) * room / run.width) + 8;
            end = std::min(end, VisibleEnd(layout.text, run, keep));
        }
        text.assign(layout.text, run.begin, end - run.begin);
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}));
        if (!glyphs) return;
        if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888)
            glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!glyphs) return;
        // Runs of different sizes share the line's baseline.
        TTF_Font* plain = fonts.Font(run.face, run.style.size, run.style.bold);
        // The outline pass uses the plain font's ascent as well, so outline and fill share one
        // baseline. With a line ascent of 30 and a run ascent of 18, the run starts 12 below the
        // line's top.
        const int top = line.y + line.ascent - (plain ? TTF_FontAscent(plain) : line.ascent);
        BlendOver(*canvas, *glyphs, pad + run.x + shift, pad + top + shift);
    };
    // Outlines first, all of them, so no outline covers a neighbouring glyph's fill.
    for (const bool outlinePass : {true, false}) {
        if (outlinePass && pad == 0) continue;
        // Starts afresh in each pass so that outlines and fills cover the same characters.
        // Newlines and spaces dropped at line ends are in no run and use up nothing.
        int budget = visibleCharacters;
        for (const TextLine& line : layout.lines) {
            for (uint32_t r = 0; r < line.runCount; ++r) {
                const GlyphRun& run = layout.runs[line.firstRun + r];
                const uint32_t end = VisibleEnd(layout.text, run, budget);
                // The shift of -pad cancels the canvas padding, so the outline picture starts pad
                // pixels left of and above the fill.
                if (outlinePass) draw(run, end, line, settings.outlineColor, pad, -pad);
                else draw(run, end, line, run.style.color, 0, 0);
            }
        }
    }
    return canvas;
}

}  // namespace engine
