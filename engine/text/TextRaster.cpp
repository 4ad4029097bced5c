/*
 * Draws laid-out runs into an ARGB surface with straight alpha. Each run's coverage goes into a
 * scratch buffer borrowed from the glyph cache and is then blended into the canvas in the fill or
 * outline colour, so one run must be blended before the next is drawn. The overload taking a
 * canvas does this work and keeps the surface while it is large enough; the other makes a surface
 * of exact size and passes it on. Runs arrive with sizes already scaled by the layout, so nothing
 * is scaled here.
 */
#include "engine/text/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {

// Straight-alpha "over" of one pixel, as textures made from the result are blended.
inline void BlendPixel(uint32_t& dp, uint32_t sp) {
    const uint32_t sa = sp >> 24;
    if (sa == 0) return;
    const uint32_t da = dp >> 24;
    if (sa == 255 || da == 0) {
        dp = sp;
        return;
    }
    // Weights stay multiplied by 255 until the last division, to lose less to rounding. For a
    // channel of 255 at alpha 128 over an opaque 0, keep is 255 * 127 = 32385, oa is 65025 and the
    // result 255 * 128 * 255 / 65025 = 128. The sums stay within 255 * 65025, which fits 32 bits.
    const uint32_t keep = da * (255 - sa);  // destination weight, x255
    const uint32_t oa = sa * 255 + keep;    // out alpha, x255
    uint32_t out = (oa / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
        out |= ((sc * sa * 255 + dc * keep) / oa) << shift;
    }
    dp = out;
}

// Draws coverage in color over dst at (x, y).
void BlendCoverage(SDL_Surface& dst, const CoverageBuffer& src, int x, int y, TextColor color) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.width), y1 = std::min(dst.h, y + src.height);
    const uint32_t rgb = (static_cast<uint32_t>(color.r) << 16) | (static_cast<uint32_t>(color.g) << 8) | color.b;
    for (int py = y0; py < y1; ++py) {
        // Clipping moves the source start too: at x = -3 reading begins in the buffer's fourth
        // column.
        const uint8_t* s = src.pixels.data() + static_cast<size_t>(py - y) * src.width + (x0 - x);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst.pixels) + py * dst.pitch);
        for (int px = x0; px < x1; ++px, ++s) {
            if (*s == 0) continue;
            const uint32_t alpha = color.a == 255 ? *s : static_cast<uint32_t>(*s) * color.a / 255;
            BlendPixel(d[px], (alpha << 24) | rgb);
        }
    }
}

// The end of the run's bytes after at most budget characters, taking them from budget.
uint32_t VisibleEnd(const std::string& text, const GlyphRun& run, int& budget) {
    // A negative budget means no limit and is left as it is. Otherwise it is shared by successive
    // runs: with 3, "ab" and "cd" on two lines show "ab" and "c", as the newline belongs to no
    // run.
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

// Both surfaces must hold 32-bit pixels with alpha in the top byte, since they are read as such
// without conversion.
void BlendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    for (int py = y0; py < y1; ++py) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src.pixels) + (py - y) * src.pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst.pixels) + py * dst.pitch);
        for (int px = x0; px < x1; ++px) BlendPixel(d[px], s[px - x]);
    }
}

TextPictureSize TextPictureSizeOf(const TextLayoutResult& layout, const TextLayoutSettings& settings) {
    if (layout.width <= 0 || layout.height <= 0) return {};
    const int pad = std::max(0, settings.outline);
    return {std::min(layout.width + 2 * pad, kMaxTextSurface), std::min(layout.height + 2 * pad, kMaxTextSurface)};
}

TextPictureSize TextCanvasRoom(TextPictureSize size, int minWidth) {
    const auto roundUp = [](int n, int step) { return std::min(kMaxTextSurface, (n + step - 1) / step * step); };
    // A picture of 100 by 30 gets 125 rounded up to 128, by 32.
    return {roundUp(std::max(size.width + size.width / 4, minWidth), 32), roundUp(size.height, 8)};
}

bool RasteriseText(FontLibrary& fonts, const TextLayoutResult& layout, const TextLayoutSettings& settings,
                   int visibleCharacters, SurfacePtr& canvas, int minWidth) {
    const TextPictureSize size = TextPictureSizeOf(layout, settings);
    if (size.width <= 0) {
        canvas.reset();
        return false;
    }
    // minWidth is capped here as it is in TextCanvasRoom; without that, a larger value would make
    // a new canvas on each call.
    if (!canvas || canvas->w < size.width || canvas->w < std::min(minWidth, kMaxTextSurface) ||
        canvas->h < size.height || canvas->format->format != SDL_PIXELFORMAT_ARGB8888) {
        const TextPictureSize room = TextCanvasRoom(size, minWidth);
        canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, room.width, room.height, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    if (!canvas) return false;
    // The picture and a pixel around it (which a scaled draw may sample); the rest of a kept
    // canvas is never drawn.
    SDL_Rect used{0, 0, std::min(size.width + 1, canvas->w), std::min(size.height + 1, canvas->h)};
    SDL_FillRect(canvas.get(), &used, 0);

    const int pad = std::max(0, settings.outline);
    GlyphCache& glyphs = fonts.glyphs();
    CoverageBuffer& ink = glyphs.scratch();
    const auto draw = [&](const GlyphRun& run, uint32_t end, const TextLine& line, TextColor color, int outline,
                          int shift) {
        TTF_Font* font = fonts.Font(run.face, run.style.size, run.style.bold, outline);
        const int room = size.width - (pad + run.x + shift);
        if (!font || end <= run.begin || room <= 0 || line.y + pad + shift >= size.height) return;
        if (run.width > room) {
            // Past the largest picture we make: only about as many characters as fit.
            int keep = static_cast<int>(static_cast<int64_t>(end - run.begin) * room / run.width) + 8;
            // keep comes from a share of bytes but is spent on characters, so multi-byte text errs
            // towards drawing too much, which BlendCoverage clips.
            end = std::min(end, VisibleEnd(layout.text, run, keep));
        }
        const std::string_view text = std::string_view(layout.text).substr(run.begin, end - run.begin);
        TTF_Font* plain = fonts.Font(run.face, run.style.size, run.style.bold);
        if (!plain) return;
        // An outline widens the picture by its width on both sides of the plain text's.
        ink.Reset(std::min(glyphs.Width(plain, text) + 2 * outline, kMaxTextSurface), TTF_FontHeight(font));
        glyphs.Draw(font, text, ink, 0, 0, plain);
        // Runs of different sizes share the line's baseline.
        const int top = line.y + line.ascent - TTF_FontAscent(plain);
        BlendCoverage(*canvas, ink, pad + run.x + shift, pad + top + shift, color);
    };
    // Outlines first, all of them, so no outline covers a neighbouring glyph's fill.
    for (const bool outlinePass : {true, false}) {
        if (outlinePass && pad == 0) continue;
        // Each pass starts with the full budget, so outlines and fills cover the same characters.
        int budget = visibleCharacters;
        for (const TextLine& line : layout.lines) {
            for (uint32_t r = 0; r < line.runCount; ++r) {
                const GlyphRun& run = layout.runs[line.firstRun + r];
                const uint32_t end = VisibleEnd(layout.text, run, budget);
                // The shift cancels the padding: with an outline of 2 and a run at x 10, the
                // outline is drawn at 10 and the fill at 12.
                if (outlinePass) draw(run, end, line, settings.outlineColor, pad, -pad);
                else draw(run, end, line, run.style.color, 0, 0);
            }
        }
    }
    return true;
}

SurfacePtr RasteriseText(FontLibrary& fonts, const TextLayoutResult& layout, const TextLayoutSettings& settings,
                         int visibleCharacters) {
    const TextPictureSize size = TextPictureSizeOf(layout, settings);
    if (size.width <= 0) return nullptr;
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    // The surface already has the picture's size and format, so the call keeps it and adds no
    // spare room.
    RasteriseText(fonts, layout, settings, visibleCharacters, canvas);
    return canvas;
}

}  // namespace engine
