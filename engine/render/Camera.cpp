/*
 * Converts points between world units, viewport fractions and output pixels, with the viewport as
 * the middle step. At the default size and a camera at x 0, y 0, the world point (6.4, 3.6)
 * becomes viewport (1, 1) and then pixel (1280, 0).
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 Camera::position() const { return follow_ ? follow_->position() : position_; }

void Camera::SetOutputSize(PixelSize size) {
    // A minimised window reports 0 x 0; keep the last real size so no division goes to zero.
    if (size.width > 0 && size.height > 0) output_ = size;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Read through position() so that a followed transform counts.
    const Vector3 p = position();
    const Vector2 view = viewSize();
    return {(world.x - p.x) / view.x + 0.5f, (world.y - p.y) / view.y + 0.5f, world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 p = position();
    const Vector2 view = viewSize();
    return {p.x + (viewport.x - 0.5f) * view.x, p.y + (viewport.y - 0.5f) * view.y, p.z + viewport.z};
}

Vector2 Camera::ViewportToPixel(Vector2 viewport) const {
    // Viewport y grows upwards and pixel y downwards, hence the flip; PixelToViewport undoes it.
    return {viewport.x * static_cast<float>(output_.width), (1 - viewport.y) * static_cast<float>(output_.height)};
}

Vector2 Camera::PixelToViewport(Vector2 pixel) const {
    return {pixel.x / static_cast<float>(output_.width), 1 - pixel.y / static_cast<float>(output_.height)};
}

Vector2 Camera::WorldToPixel(Vector3 world) const { return ViewportToPixel(WorldToViewportPoint(world).xy()); }

Vector3 Camera::PixelToWorld(Vector2 pixel, float z) const {
    const Vector2 v = PixelToViewport(pixel);
    // z is passed as a distance from the camera, not as a world z.
    return ViewportToWorldPoint({v.x, v.y, z});
}

}  // namespace engine
