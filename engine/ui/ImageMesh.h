#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class UiMesh;
struct UiSprite;

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class ImageFillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, by method:
//   Horizontal: Left 0, Right 1.               Vertical: Bottom 0, Top 1.
//   Radial90: the corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3.
//   Radial180: the side Bottom 0, Left 1, Top 2, Right 3.
//   Radial360: the side Bottom 0, Right 1, Top 2, Left 3.
namespace ImageOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
inline constexpr int BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;
inline constexpr int HalfBottom = 0, HalfLeft = 1, HalfTop = 2, HalfRight = 3;
inline constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace ImageOrigin

struct ImageFill {
    ImageFillMethod method = ImageFillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;  // radial only, as seen on screen
};

// Triangles of an image in its local rectangle r (y up). Sprite coordinates run 0..1 over the
// whole sprite.
void BuildSimpleMesh(UiMesh& mesh, RectF r, Color color);
// Borders in design units; a rectangle too small for them shrinks them in proportion.
void BuildSlicedMesh(UiMesh& mesh, RectF r, Vector2 spriteSize, const float border[4], bool fillCenter,
                     Color color);
void BuildFilledMesh(UiMesh& mesh, RectF r, const ImageFill& fill, Color color);
// r shrunk to the sprite's aspect, placed by pivot as the rectangle's own pivot places it.
RectF FitAspect(RectF r, Vector2 spriteSize, Vector2 pivot);

}  // namespace engine
