/*
 * Stores a list of points and draws them as one connected strip, projected to pixels through the
 * camera on each draw. Out-of-range indices are ignored when setting and give a default point when
 * reading.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::Draw(const DrawContext& context) {
    if (positions_.size() < 2 || width <= 0) return;
    const Color start = startColor * context.material, end = endColor * context.material;
    // Skipped only when both ends are invisible, so a line that fades out at one end is still
    // drawn.
    if (start.a <= 0 && end.a <= 0) return;
    pixels_.clear();
    const Transform& t = transform();
    for (const Vector3& p : positions_)
        pixels_.push_back(context.camera.WorldToPixel(useWorldSpace ? p : t.TransformPoint(p)));
    // The width is in world units: 0.05 at 100 pixels per unit gives 5 pixels.
    context.renderer.DrawLineStrip(pixels_, width * context.camera.pixelsPerUnit(), start, end);
}

}  // namespace engine
