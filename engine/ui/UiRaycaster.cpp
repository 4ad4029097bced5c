/*
 * Walks the canvas layers from the last drawn to the first, parents before children, with the
 * point converted for each canvas. Walk overwrites best on every hit, so the graphic drawn last
 * wins inside a layer, and the first layer with a hit fills the result. blocks and clipped are
 * passed by value, so a group or mask affects its own subtree but not its siblings.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRaycaster::UiRaycaster(Engine* engine) : engine_(engine) { canvases_.reserve(16); }

UiHit UiRaycaster::Raycast(Vector2 screenPoint, UiVisitor* visit) {
    UiHit top;
    if (!engine_) return top;
    Canvas::LayersInDrawOrder(*engine_, canvases_);
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        Canvas* canvas = *it;
        UiHit best;
        // Lower canvases are still walked when visit asks for every object.
        if (top.object && !visit) break;
        const Transform* parent = canvas->transform().parent();
        // A nested layer is walked apart from its ancestors, so the groups above it are asked
        // here; a canvas without a parent starts as blocking.
        const bool blocks = !parent || CanvasGroup::BlocksRaycastsAt(parent->gameObject());
        Walk(canvas->transform(), canvas->ScreenToWorld(screenPoint), blocks, false, visit, canvas, best, true);
        if (!top.object && best.object) top = best;
    }
    return top;
}

void UiRaycaster::Walk(const Transform& t, Vector2 world, bool blocks, bool clipped, UiVisitor* visit,
                       Canvas* canvas, UiHit& best, bool start) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.isDestroyed()) return;
    // A nested layer of its own is walked in its own turn.
    if (!start)
        for (const auto& c : go.components())
            if (const auto* cv = dynamic_cast<const Canvas*>(c.get()); cv && cv->overrideSorting()) return;
    if (visit) visit->Visit(go);
    // Groups and masks are settled before any graphic is tested, so they also count for graphics
    // on the same object, whatever the component order.
    for (const auto& c : go.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            // A group that ignores its parents replaces the inherited value, so it can turn hits
            // back on below a group that lets pointers through.
            blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
        } else if (dynamic_cast<const RectMask*>(c.get())) {
            if (const auto* rt = go.GetComponent<RectTransform>(); rt && !rt->worldRect().Contains(world)) clipped = true;
        }
    }
    if (blocks && !clipped) {
        for (const auto& c : go.components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
            if (graphic->HitTest(world)) best = {&go, graphic, canvas};
        }
    }
    // Below a clip nothing can be hit, but the walk goes on for visit.
    if (clipped && !visit) return;
    for (const Transform* child : t.children()) Walk(*child, world, blocks, clipped, visit, canvas, best, false);
}

}  // namespace engine
