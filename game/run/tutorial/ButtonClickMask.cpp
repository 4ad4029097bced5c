/*
 * Turns a target control's world rectangle into a hole in the overlay's own space, and hands the
 * hole's centre and size back so the caller can place a pointer there. Touch tests read the hole
 * from that same overlay, so what is drawn and what lets touches through stay in step.
 */
#include "game/run/tutorial/ButtonClickMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/RectTransform.h"

namespace zuli {

engine::HoleOverlay* ButtonClickMask::Overlay() {
    if (!overlay_) overlay_ = gameObject().GetComponent<engine::HoleOverlay>();
    return overlay_;
}

void ButtonClickMask::Awake() {
    // Over the whole canvas it stands on. The hole is left alone: a step may have placed it
    // before the mask's first activation came round.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->StretchToParent();
}

void ButtonClickMask::SetRectObject(engine::RectTransform* canvas, engine::RectTransform* target,
                                    engine::Vector2& position, engine::Vector2& size, bool isCircle) {
    position = {0, 0};
    size = {0, 0};
    if (!target) return;
    engine::HoleOverlay* overlay = Overlay();
    const engine::RectF world = target->worldRect();
    const engine::Vector2 centre{world.x + world.w * 0.5f, world.y + world.h * 0.5f};
    engine::RectTransform* space = overlay ? &overlay->rectTransform() : canvas;
    // When the centre cannot be converted, size stays zero and the earlier hole is left as it was.
    if (!space || !space->WorldToLocal(centre, position)) return;
    const engine::Vector2 targetSize = target->size();
    size = {targetSize.x - 2, targetSize.y - 2};
    if (!overlay) return;
    // A 100 by 40 target gives a size of 98 by 38; a circle takes its radius from the width alone,
    // here 49.
    if (isCircle) overlay->SetCircleHole(position, size.x / 2);
    else overlay->SetRectangleHole(position, size);
}

bool ButtonClickMask::PassesThrough(engine::Vector2 local) const {
    return overlay_ && overlay_->hole().Contains(local);
}

}  // namespace zuli
