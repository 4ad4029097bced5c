#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      drivenByCanvas_(other.drivenByCanvas_),
      anchored_(other.anchoredPosition()),
      written_(other.written_),
      lastRef_(other.lastRef_),
      refreshed_(true) {}

void RectTransform::OnCloned(const CloneMap& /*map*/) {
    // The copy may sit under a new parent; it keeps its anchored position there.
    if (auto* p = parentRect()) lastParentId_ = p->gameObject().id();
    written_ = transform().localPosition().xy();
    Refresh();
}

RectTransform* RectTransform::parentRect() const {
    if (!attached()) return nullptr;
    const Transform* pt = transform().parent();
    if (!pt) return nullptr;
    const uint32_t id = pt->gameObject().id();
    if (id != cachedParentId_ || !cachedParent_) {
        cachedParent_ = pt->gameObject().GetComponent<RectTransform>();
        cachedParentId_ = id;
    }
    return cachedParent_;
}

RectF RectTransform::ParentRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : RectF{};
}

RectF RectTransform::rect() const {
    const RectF pr = ParentRect();
    const float w = pr.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = pr.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::size() const {
    const RectF r = rect();
    return {r.w, r.h};
}

Vector2 RectTransform::ReferencePoint(const RectF& pr) const {
    const float x0 = pr.x + pr.w * anchorMin_.x, x1 = pr.x + pr.w * anchorMax_.x;
    const float y0 = pr.y + pr.h * anchorMin_.y, y1 = pr.y + pr.h * anchorMax_.y;
    return {x0 + (x1 - x0) * pivot_.x, y0 + (y1 - y0) * pivot_.y};
}

void RectTransform::Refresh() const {
    if (!attached() || drivenByCanvas_) return;
    Transform& t = transform();
    const RectTransform* p = parentRect();
    const uint32_t parentId = p ? p->gameObject().id() : 0;
    const Vector2 ref = ReferencePoint(p ? p->rect() : RectF{});
    Vector3 lp = t.localPosition();
    if (!refreshed_ || parentId != lastParentId_) {
        // New here: where the Transform already is becomes the anchored position.
        anchored_ = lp.xy() - ref;
    } else if (lp.x != written_.x || lp.y != written_.y) {
        anchored_ = lp.xy() - lastRef_;  // moved through the Transform since the last refresh
    }
    lp.x = ref.x + anchored_.x;
    lp.y = ref.y + anchored_.y;
    t.SetLocalPosition(lp);
    written_ = lp.xy();
    lastRef_ = ref;
    lastParentId_ = parentId;
    refreshed_ = true;
}

void RectTransform::RefreshChain() const {
    if (const RectTransform* p = parentRect()) p->RefreshChain();
    Refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Refresh();
    anchored_ = v;
    if (!attached() || drivenByCanvas_) return;
    // Against the reference point of the layout as it is now (anchors or pivot may just have
    // changed), not the one of the last refresh.
    const RectTransform* p = parentRect();
    const Vector2 ref = ReferencePoint(p ? p->rect() : RectF{});
    const Vector3 lp = transform().localPosition();
    transform().SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
    written_ = {ref.x + v.x, ref.y + v.y};
    lastRef_ = ref;
}

// Changing the layout keeps the anchored position, so the pivot follows the new anchors.
void RectTransform::SetAnchorMin(Vector2 v) {
    const Vector2 a = anchoredPosition();
    anchorMin_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    const Vector2 a = anchoredPosition();
    anchorMax_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(a);
}

void RectTransform::SetPivot(Vector2 v) {
    const Vector2 a = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Refresh();
    sizeDelta_ = v;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectF pr = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.w * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.h * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchoredPosition();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    RefreshChain();
    const RectF r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.h, 0}),
            t.TransformPoint({r.x + r.w, r.y + r.h, 0}), t.TransformPoint({r.x + r.w, r.y, 0})};
}

RectF RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    RefreshChain();
    const Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    const RectF r = rect();
    return local.x >= r.x && local.y >= r.y && local.x < r.x + r.w && local.y < r.y + r.h;
}

}  // namespace engine
