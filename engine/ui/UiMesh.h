#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Texture;

// The triangles of one graphic, built in its local space (y up) with sprite coordinates s, t
// in 0..1 (t up), and mapped to output pixels and texture coordinates as they are added. One
// buffer serves every graphic of a frame, so drawing allocates nothing once it has grown.
class UiMesh {
public:
    UiMesh();

    void Clear();
    // Local space to output pixels (y down).
    void SetTransform(const Affine2& toScreen) { toScreen_ = toScreen; }
    // The texture area that s, t = 0..1 covers: the whole texture by default.
    void SetUvFrame(float u0, float vBottom, float u1, float vTop);
    void SetUvFrame(const Texture* texture, RectI src);

    int AddVertex(Vector2 local, Vector2 st, Color color);
    void AddTriangle(int a, int b, int c);
    // An upright quad from lower-left p0 to upper-right p1 with its sprite coordinates.
    void AddQuad(Vector2 p0, Vector2 p1, Vector2 st0, Vector2 st1, Color color);

    bool empty() const { return indices_.empty(); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    void Draw(Renderer& renderer, const Texture* texture) const;

private:
    Affine2 toScreen_;
    float u0_ = 0, v0_ = 1, u1_ = 1, v1_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
