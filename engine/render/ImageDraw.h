#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Drawing a picture into a screen rectangle (output pixels, y down), shared by world sprites
// and the UI's Image.

// Border widths of a nine-slice picture, in the art's own pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct SlicedSettings {
    SliceBorder border;
    // The art's own size, which border is measured in; empty: the texture's size.
    PixelSize artSize;
    // Output pixels per art pixel for the corners (the canvas scale); corners never stretch.
    float borderScale = 1;
    bool fillCenter = true;
};

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

// Where a fill starts, by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1;
// Radial360 Bottom 0, Right 1, Top 2, Left 3.
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
inline constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;  // 0..1
    bool clockwise = true;  // radial only, as seen on screen
};

// The whole picture stretched over dest, or fitted inside it keeping its aspect.
void DrawImageSimple(Renderer& renderer, const Texture& texture, RectF dest, Color tint,
                     bool preserveAspect = false);
// Corners at their own size, edges stretched along one axis, centre along both. A rectangle
// too small for the borders shrinks them in proportion.
void DrawImageSliced(Renderer& renderer, const Texture& texture, RectF dest, const SlicedSettings& sliced,
                     Color tint);
// Only amount of the picture, cut as the method says; nothing at 0.
void DrawImageFilled(Renderer& renderer, const Texture& texture, RectF dest, const FillSettings& fill,
                     Color tint);

}  // namespace engine
