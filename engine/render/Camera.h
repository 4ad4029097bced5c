#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Transform;

// The one orthographic camera. Its height always shows 2 x orthographicSize world units; the
// width follows the output's aspect (wider screens see more, as with the 1280 x 720 design at
// 100 pixels per unit and half-height 3.6). Viewport points run 0..1 from the bottom-left;
// pixels are the renderer's output pixels from the top-left, y down.
class Camera {
public:
    static constexpr float kDesignWidth = 1280;
    static constexpr float kDesignHeight = 720;
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kDefaultOrthographicSize = kDesignHeight * 0.5f / kPixelsPerUnit;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 0 ? halfHeight : orthographicSize_; }

    // Where the camera looks; when following a transform, its world position wins.
    Vector3 position() const;
    void SetPosition(Vector3 p) { position_ = p; }
    void Follow(const Transform* target) { follow_ = target; }
    const Transform* followed() const { return follow_; }

    PixelSize outputSize() const { return output_; }
    void SetOutputSize(PixelSize size);
    float aspect() const { return static_cast<float>(output_.width) / static_cast<float>(output_.height); }
    // Output pixels per world unit: 100 at 720 pixels high with the default size.
    float pixelsPerUnit() const { return static_cast<float>(output_.height) / (2 * orthographicSize_); }
    // World size of what the camera shows.
    Vector2 viewSize() const { return {2 * orthographicSize_ * aspect(), 2 * orthographicSize_}; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector2 ViewportToPixel(Vector2 viewport) const;
    Vector2 PixelToViewport(Vector2 pixel) const;
    Vector2 WorldToPixel(Vector3 world) const;
    // z of the result is the camera's z plus z.
    Vector3 PixelToWorld(Vector2 pixel, float z = 0) const;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Vector3 position_{0, 0, -10};
    const Transform* follow_ = nullptr;
    PixelSize output_{static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)};
};

}  // namespace engine
