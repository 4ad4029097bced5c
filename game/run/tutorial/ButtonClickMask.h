#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class HoleOverlay;
class RectTransform;
}  // namespace engine

namespace zuli {

// The lobby's dark cover with one hole over the control to press: only touches in the hole
// go through. Its hole overlay (on the same object) draws it and takes the other touches.
class ButtonClickMask : public engine::Component {
public:
    // Places the hole over target: position is the hole's centre on the canvas and size the
    // target's size less a border of 1 on each side; both zero without a target.
    void SetRectObject(engine::RectTransform* canvas, engine::RectTransform* target, engine::Vector2& position,
                       engine::Vector2& size, bool isCircle);
    // Whether a touch at this canvas point goes through the mask.
    bool PassesThrough(engine::Vector2 local) const;

    void Awake() override;

private:
    engine::HoleOverlay* Overlay();

    engine::HoleOverlay* overlay_ = nullptr;
};

}  // namespace zuli
