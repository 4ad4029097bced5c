/*
 * Ties a graphic to the rectangle on its object, adding one when there is none, and supplies the
 * shared colour and hit test.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/OwnComponent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
    // Checks the cached pointer on each call, so even this const getter can add a component.
    rect_ = StillOn(gameObject(), rect_);
    if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
    return *rect_;
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    // Group alpha fades only the alpha channel: 0.8 under groups of 0.5 gives 0.4.
    c.a *= groupAlpha;
    return c;
}

bool Graphic::HitTest(Vector2 world) const { return rectTransform().ContainsWorldPoint(world); }

}  // namespace engine
