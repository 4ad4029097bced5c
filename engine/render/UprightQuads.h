#pragma once

#include <optional>
#include <span>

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

// The rectangle that the two triangles a b c and a c d at indices[at..at+6) make, as quad
// meshes give them, when it is upright with its texture running the same way as the screen and
// one colour at every corner. Nothing for anything else: turned, cut, mirrored or shaded shapes
// stay triangles (as do indices outside vertices). Rectangles are drawn far faster as copies.
std::optional<UprightQuad> UprightQuadAt(std::span<const Vertex> vertices, std::span<const int> indices, size_t at);

}  // namespace engine
