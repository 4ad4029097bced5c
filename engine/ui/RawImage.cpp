/*
 * Draws a texture as one tinted quad, built anew in the draw context's mesh on each call and
 * submitted at once.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void RawImage::Draw(UiDrawContext& context) {
    const RectF r = rectTransform().rect();
    const Color color = DrawColor(context.alpha);
    // An empty rectangle or fully transparent colour returns before the context's mesh is touched.
    if (r.w <= 0 || r.h <= 0 || color.a <= 0) return;
    UiMesh& mesh = *context.mesh;
    mesh.Clear();
    mesh.SetTransform(context.toScreen);
    mesh.SetUvFrame(0, 1, 1, 0);
    mesh.AddQuad({r.x, r.y}, {r.x + r.w, r.y + r.h}, {uvRect_.x, uvRect_.y},
                 {uvRect_.x + uvRect_.w, uvRect_.y + uvRect_.h}, color);
    mesh.Draw(*context.renderer, texture_);
}

}  // namespace engine
