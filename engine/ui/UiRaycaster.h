#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class Transform;

// Sees every live UI object a raycast passes.
class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    virtual void Visit(GameObject& object) = 0;
};

struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Finds what a pointer hits: the topmost canvas layer first, inside it the graphic drawn last. A
// graphic counts when it is a live raycast target, no canvas group above it lets pointers
// through, it is inside every rect mask above it, and the point is inside its rectangle.
class UiRaycaster {
public:
    explicit UiRaycaster(Engine* engine = nullptr);
    void SetEngine(Engine& engine) { engine_ = &engine; }

    // Screen pixels (y down). visit, when given, sees every live UI object on the way, hit or
    // not, so callers can tell which objects they hold are still there.
    UiHit Raycast(Vector2 screenPoint, UiVisitor* visit = nullptr);

private:
    void Walk(const Transform& t, Vector2 world, bool blocks, bool clipped, UiVisitor* visit, Canvas* canvas,
              UiHit& best, bool start);

    Engine* engine_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
