#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace engine {

// A strip through points, its colour running from startColor to endColor along its length.
class LineRenderer : public Renderable {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    // World units.
    float width = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // False: points are in the object's own space and move with it.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; growing past the largest count so far allocates.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);

    void Draw(const DrawContext& context) override;

private:
    std::vector<Vector3> positions_;
    std::vector<Vector2> pixels_;
};

}  // namespace engine
