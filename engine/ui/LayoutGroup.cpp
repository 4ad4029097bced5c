/*
 * Gathers the children that take part in a layout and hands them to the derived class, either to
 * place them or to measure the space they need. Both ways collect afresh, so the list is never
 * older than the call. Without a RectTransform of its own the group places nothing and reports a
 * zero size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Collect() {
    children_.clear();
    for (const Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        // The requested flag: a slot shown or hidden this frame counts at once.
        if (!go.activeSelf() || go.isDestroyed()) continue;
        if (auto* rt = go.GetComponent<RectTransform>()) children_.push_back(rt);
    }
}

void LayoutGroup::Arrange() {
    if (!attached()) return;
    const RectTransform* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    Collect();
    ArrangeChildren(*self, children_);
}

Vector2 LayoutGroup::PreferredSize() {
    if (!attached()) return {};
    const RectTransform* self = gameObject().GetComponent<RectTransform>();
    if (!self) return {};
    Collect();
    return Preferred(*self, children_);
}

void LayoutGroup::Place(const RectTransform& /*self*/, RectTransform& child, float x, float y, float w, float h) {
    // Setters are called only on a difference, so a settled layout writes nothing when it is
    // arranged again each frame.
    if (child.anchorMin() != Vector2{0, 1} || child.anchorMax() != Vector2{0, 1}) child.SetAnchors({0, 1}, {0, 1});
    Vector2 size = child.sizeDelta();
    if (w >= 0) size.x = w;
    if (h >= 0) size.y = h;
    if (size != child.sizeDelta()) child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The position is that of the pivot, with y up: a 100 x 40 child at (10, 20) with a centred
    // pivot gets (60, -40).
    const Vector2 at{x + pivot.x * size.x, -y - (1 - pivot.y) * size.y};
    if (at != child.anchoredPosition()) child.SetAnchoredPosition(at);
}

Vector2 LayoutGroup::AlignmentFactors() const {
    // Relies on the anchors being numbered row by row from the upper left: 5 gives (1, 0.5).
    const int a = static_cast<int>(alignment_);
    return {(a % 3) * 0.5f, (a / 3) * 0.5f};
}

void LayoutGroup::Rebuild(RectTransform& root) {
    GameObject& go = root.gameObject();
    for (const Transform* child : go.transform().children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>(); rt && child->gameObject().activeSelf())
            Rebuild(*rt);
    // The fitter goes first because the group arranges within the container's size.
    if (auto* fitter = go.GetComponent<ContentSizeFitter>()) fitter->Apply();
    if (auto* group = go.GetComponent<LayoutGroup>()) group->Arrange();
}

}  // namespace engine
