/*
 * Collects vertices and indices that Draw hands to the renderer in one call. The transform and
 * texture area are applied the moment AddVertex runs, so both must be set before the geometry they
 * belong to; changing them later leaves earlier vertices as they were. Clear empties the lists but
 * keeps both settings and the vectors' capacity.
 */
#include "engine/ui/UiMesh.h"

#include "engine/render/Texture.h"

namespace engine {

UiMesh::UiMesh() {
    vertices_.reserve(256);
    indices_.reserve(512);
}

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

void UiMesh::SetUvFrame(float u0, float vBottom, float u1, float vTop) {
    u0_ = u0;
    v0_ = vBottom;
    u1_ = u1;
    v1_ = vTop;
}

void UiMesh::SetUvFrame(const Texture* texture, RectI src) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || src.empty()) {
        SetUvFrame(0, 1, 1, 0);
        return;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Pixel rows count down from the top, so the bottom edge gets the larger v: src {50, 20, 100,
    // 40} in a 200x100 texture gives u 0.25 to 0.75 and v 0.6 to 0.2.
    SetUvFrame(src.x / w, (src.y + src.h) / h, (src.x + src.w) / w, src.y / h);
}

int UiMesh::AddVertex(Vector2 local, Vector2 st, Color color) {
    const Vector2 uv{u0_ + (u1_ - u0_) * st.x, v0_ + (v1_ - v0_) * st.y};
    vertices_.push_back({toScreen_.Apply(local), color, uv});
    return static_cast<int>(vertices_.size()) - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void UiMesh::AddQuad(Vector2 p0, Vector2 p1, Vector2 st0, Vector2 st1, Color color) {
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    const int a = AddVertex(p0, st0, color);
    const int b = AddVertex({p0.x, p1.y}, {st0.x, st1.y}, color);
    const int c = AddVertex(p1, st1, color);
    const int d = AddVertex({p1.x, p0.y}, {st1.x, st0.y}, color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void UiMesh::Draw(Renderer& renderer, const Texture* texture) const {
    if (indices_.empty()) return;
    renderer.DrawGeometry(texture, vertices_, indices_);
}

}  // namespace engine
