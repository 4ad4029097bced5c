/*
 * Stores the reference resolution and match, and pushes both to the Canvas on the same object when
 * enabled or when a setter accepts a value.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    if (r.x <= 0 || r.y <= 0) return;  // a zero reference would scale the canvas to nothing
    reference_ = r;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = Mathf::Clamp01(m);
    Apply();
}

void CanvasScaler::Apply() {
    // Values set before attachment stay stored, and OnEnable delivers them.
    if (!attached()) return;
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SetReferenceResolution(reference_);
    canvas->SetMatchWidthOrHeight(match_);
    canvas->Layout();
}

}  // namespace engine
