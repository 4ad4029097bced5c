/*
 * Builds the pixels of a picture for one exact output size, stretched whole or cut in nine.
 * SizedArtHeight says how tall to rasterise the art, and the result then goes to ComposeSized.
 * That cuts the art and the output at matching lines, which Cuts computes for each side, and blits
 * the pieces one by one.
 */
#include "engine/render/SizedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int Round(float v) { return static_cast<int>(std::lround(v)); }

// Cut positions along one side: 0, the near border, the far border, the whole.
void Cuts(float nearSide, float farSide, int whole, int out[4]) {
    // Borders 30 and 50 on a side of 40 are scaled by 0.5 to 15 and 25, leaving no centre.
    if (nearSide + farSide > static_cast<float>(whole) && nearSide + farSide > 0) {
        const float k = static_cast<float>(whole) / (nearSide + farSide);
        nearSide *= k;
        farSide *= k;
    }
    out[0] = 0;
    out[1] = std::clamp(Round(nearSide), 0, whole);
    // out[1] as lower bound stops rounding from crossing the cuts: 2.5 and 2.5 on 5 both round to
    // 3, which would put the far cut at 2.
    out[2] = std::clamp(whole - Round(farSide), out[1], whole);
    out[3] = whole;
}

}  // namespace

int SizedArtHeight(const SizedLook& look, PixelSize native) {
    if (!look.sliced() || native.height <= 0) return std::max(1, look.size.height);
    return std::max(1, Round(static_cast<float>(native.height) * look.borderScale));
}

SurfacePtr ComposeSized(SDL_Surface& art, PixelSize native, const SizedLook& look) {
    if (look.size.width <= 0 || look.size.height <= 0 || art.w <= 0 || art.h <= 0) return nullptr;
    SurfacePtr source(SDL_ConvertSurfaceFormat(&art, SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, look.size.width, look.size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!source || !out) return nullptr;
    // Texels are copied, not blended: the picture keeps the art's own alpha.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_FillRect(out.get(), nullptr, 0);

    int sx[4], sy[4], dx[4], dy[4];
    if (look.sliced()) {
        // Borders are given in native pixels but art may be larger: 72 rows for a native 48 turn a
        // top border of 10 into 15.
        const float kx = native.width > 0 ? static_cast<float>(art.w) / static_cast<float>(native.width) : 1;
        const float ky = native.height > 0 ? static_cast<float>(art.h) / static_cast<float>(native.height) : 1;
        Cuts(look.left * kx, look.right * kx, art.w, sx);
        Cuts(look.top * ky, look.bottom * ky, art.h, sy);
        Cuts(look.left * look.borderScale, look.right * look.borderScale, look.size.width, dx);
        Cuts(look.top * look.borderScale, look.bottom * look.borderScale, look.size.height, dy);
    } else {
        // First and last bands are empty, so the middle piece is the whole picture.
        for (int* cuts : {sx, sy, dx, dy}) cuts[0] = cuts[1] = 0;
        sx[2] = sx[3] = art.w;
        sy[2] = sy[3] = art.h;
        dx[2] = dx[3] = look.size.width;
        dy[2] = dy[3] = look.size.height;
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !look.fillCenter) continue;
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_BlitScaled(source.get(), &src, out.get(), &dst);
        }
    }
    return out;
}

}  // namespace engine
