#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiMesh;

// A hole in an overlay, in the overlay's local space: a circle or an upright rectangle.
struct UiHole {
    enum class Shape : uint8_t { None, Circle, Rectangle };
    Shape shape = Shape::None;
    Vector2 centre;
    float radius = 0;
    Vector2 size;

    bool Contains(Vector2 p) const;
};

// Covers its rectangle with its colour except for a hole, and lets pointers through the hole
// only: a guide that darkens the screen and leaves exactly one control to press.
class HoleOverlay : public Graphic {
public:
    const UiHole& hole() const { return hole_; }
    void SetCircleHole(Vector2 centre, float radius);
    void SetRectangleHole(Vector2 centre, Vector2 size);
    void ClearHole() { hole_ = UiHole{}; }
    // Segments of a circular hole's edge.
    void SetSegments(int n) { segments_ = n < 8 ? 8 : (n > 256 ? 256 : n); }

    void Draw(UiDrawContext& context) override;
    bool HitTest(Vector2 world) const override;

private:
    UiHole hole_;
    int segments_ = 64;
};

// The triangles of r without the hole (the part of the hole outside r is ignored).
void BuildHoleMesh(UiMesh& mesh, RectF r, const UiHole& hole, int segments, Color color);

}  // namespace engine
