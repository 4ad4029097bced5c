/*
 * Works out a group setting for an object by walking from it to the root on each query; nothing is
 * cached, so a changed group or parent counts at once. Alpha is a product over the walk, while the
 * two flags hold only if each visited group agrees.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

// Calls visit on each live group from object upwards until it returns false or a group
// ignores its parents.
template <class Visit>
void WalkGroups(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* g = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
        // either.
        if (!g || !g->isActiveAndEnabled()) continue;
        if (!visit(*g) || g->ignoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::AlphaOf(const GameObject& object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool ok = true;
    // The assignment is also the return value: the first group that says no settles the answer and
    // stops the walk.
    WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

}  // namespace engine
