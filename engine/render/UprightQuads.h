#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// An unturned textured rectangle: dest on screen, the texture area uv0 (top-left) to uv1
// (bottom-right) in 0..1, one colour.
struct UprightQuad {
    RectF dest;
    Vector2 uv0, uv1;
    Color color;
};

// The triangles as upright rectangles, when every two of them (in index order, sharing the
// diagonal as quad meshes give them) make one whose texture runs the same way as the screen
// and whose corners share a colour. False, with out cleared, for anything else: turned, cut,
// mirrored or shaded shapes stay triangles. Rectangles are drawn far faster as copies.
bool SplitUprightQuads(std::span<const Vertex> vertices, std::span<const int> indices,
                       std::vector<UprightQuad>& out);

}  // namespace engine
