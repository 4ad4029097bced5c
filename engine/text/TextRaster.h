#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Rasterises a laid-out block into a new ARGB8888 surface of its size plus the outline on
// every side, transparent where nothing is drawn; the block's top-left lands at (outline,
// outline). Only the first visibleCharacters characters are drawn when it is not negative, in
// the places the whole text gives them, as a typewriter shows a line. Null when the block is
// empty or SDL runs out of memory. A block larger than kMaxTextSurface on a side is cut to it:
// text from outside (a player's name) must not make a picture of hundreds of megabytes.
constexpr int kMaxTextSurface = 4096;

SurfacePtr RasteriseText(FontLibrary& fonts, const TextLayoutResult& layout, const TextLayoutSettings& settings,
                         int visibleCharacters = -1);
// The same into canvas, which is kept when it has room for the block (a counter's next value):
// the block is drawn at its top-left and a pixel around it is cleared (the rest of a kept
// canvas holds older pixels, never drawn), so drawing a changed text allocates nothing. A new canvas gets room to spare (TextCanvasRoom), and is at least
// minWidth wide; a kept one narrower than that is made anew. False, and canvas emptied, as above.
bool RasteriseText(FontLibrary& fonts, const TextLayoutResult& layout, const TextLayoutSettings& settings,
                   int visibleCharacters, SurfacePtr& canvas, int minWidth = 0);
// The pixel size RasteriseText gives layout.
struct TextPictureSize {
    int width = 0, height = 0;
};
TextPictureSize TextPictureSizeOf(const TextLayoutResult& layout, const TextLayoutSettings& settings);
// The canvas made for a picture of size: a little wider and taller, so a text that grows by a
// character or two still fits, and at least minWidth wide.
TextPictureSize TextCanvasRoom(TextPictureSize size, int minWidth = 0);

// Draws src over dst at (x, y) with straight (not premultiplied) alpha on both sides, as
// textures made from the result are blended; SDL's own blit would darken every glyph edge.
void BlendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y);

}  // namespace engine
