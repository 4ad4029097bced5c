/*
 * Sorts a picture's squares by their alpha, then cuts a wanted area into rectangles worth drawing.
 * Read has to come first: it stores one kind per square, row after row, and notes whether the
 * whole picture is opaque. PartsOf walks that grid a row of squares at a time, joins neighbours
 * into runs, and folds a row into the parts above it when their runs match. With no grid stored,
 * the area comes back whole as one part.
 */
#include "engine/render/OpacityTiles.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Parts [a, a + n) and [b, b + n) side by side alike, the second row right below the first.
bool RowsAlike(const std::vector<OpacityTiles::Part>& parts, size_t a, size_t b, size_t end) {
    // Different counts can never match, and this also keeps parts[b + i] inside the vector.
    if (b - a != end - b) return false;
    if (a == b) return true;
    if (parts[a].y + parts[a].h != parts[b].y) return false;
    for (size_t i = 0; i < b - a; ++i) {
        const OpacityTiles::Part &p = parts[a + i], &q = parts[b + i];
        if (p.x != q.x || p.w != q.w) return false;
    }
    return true;
}

}  // namespace

void OpacityTiles::Read(const SDL_Surface& surface) {
    const SDL_PixelFormat* format = surface.format;
    auto* s = const_cast<SDL_Surface*>(&surface);
    // The pixels are read directly as 32-bit words, so a surface that needs locking is refused; a
    // colour key would hide pixels whatever their alpha says.
    if (!format || format->BytesPerPixel != 4 || format->Amask == 0 || !surface.pixels || surface.w <= 0 ||
        surface.h <= 0 || SDL_MUSTLOCK(s) || SDL_HasColorKey(s)) {
        Forget();
        return;
    }
    width_ = surface.w;
    height_ = surface.h;
    // Rounded up, so a last square may be partial: 40 pixels give (40 + 15) / 16 = 3 columns, the
    // third 8 pixels wide.
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    kinds_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
    opaque_ = true;
    const Uint32 mask = format->Amask;
    // Each square's alpha bits or-ed and and-ed together: none set is clear, all set opaque.
    // Squares are read in chunks of a row, 16 pixels at a time, without branches.
    constexpr int kChunk = 64;
    Uint32 ors[kChunk], ands[kChunk];
    for (int row = 0; row < rows_; ++row) {
        const int bottom = std::min(height_, (row + 1) * kTile);
        for (int first = 0; first < columns_; first += kChunk) {
            const int count = std::min(kChunk, columns_ - first);
            std::fill(ors, ors + count, Uint32{0});
            // Starting from the mask rather than all ones keeps the and-ed value within the alpha
            // bits.
            std::fill(ands, ands + count, mask);
            for (int y = row * kTile; y < bottom; ++y) {
                const auto* pixels =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
                for (int c = 0; c < count; ++c) {
                    const int x0 = (first + c) * kTile, x1 = std::min(width_, x0 + kTile);
                    Uint32 o = 0, n = mask;
                    for (int x = x0; x < x1; ++x) {
                        o |= pixels[x] & mask;
                        n &= pixels[x];
                    }
                    ors[c] |= o;
                    ands[c] &= n;
                }
            }
            for (int c = 0; c < count; ++c) {
                const Kind kind = ors[c] == 0 ? Kind::Clear : (ands[c] & mask) == mask ? Kind::Opaque : Kind::Mixed;
                opaque_ = opaque_ && kind == Kind::Opaque;
                kinds_[static_cast<size_t>(row * columns_ + first + c)] = kind;
            }
        }
    }
}

void OpacityTiles::PartsOf(int x, int y, int w, int h, std::vector<Part>& out) const {
    out.clear();
    if (empty()) {
        if (w > 0 && h > 0) out.push_back({x, y, w, h});
        return;
    }
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    if (x1 <= x0 || y1 <= y0) return;
    // x1 is exclusive, hence the - 1: an area ending at 32 stops in column 1 and doesn't touch
    // column 2.
    const int c0 = x0 / kTile, c1 = (x1 - 1) / kTile;
    size_t above = 0;  // where the parts of the row of squares above begin
    for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row) {
        const int top = std::max(y0, row * kTile), bottom = std::min(y1, (row + 1) * kTile);
        const size_t start = out.size();
        int c = c0;
        while (c <= c1) {
            while (c <= c1 && At(c, row) == Kind::Clear) ++c;
            if (c > c1) break;
            // A part runs on over clear gaps narrower than two squares.
            int e = c + 1;
            for (;;) {
                while (e <= c1 && At(e, row) != Kind::Clear) ++e;
                int gap = e;
                while (gap <= c1 && At(gap, row) == Kind::Clear) ++gap;
                // With O opaque and C clear, O C O becomes one part 48 pixels wide, while O C C O
                // becomes two. Clear squares at the end of the area are never taken in, since e
                // still marks the end of the last drawn square.
                if (gap > c1 || gap - e >= 2) break;
                e = gap;
            }
            const int left = std::max(x0, c * kTile), right = std::min(x1, e * kTile);
            out.push_back({left, top, right - left, bottom - top});
            c = e;
        }
        // above stays put after a merge, so a third matching row is compared with the grown part.
        // A fully clear row adds nothing and moves above to its start, which ends the merging.
        if (start > above && RowsAlike(out, above, start, out.size())) {
            for (size_t i = above; i < start; ++i) out[i].h += bottom - top;
            out.resize(start);
        } else {
            above = start;
        }
    }
}

}  // namespace engine
