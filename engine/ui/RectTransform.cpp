#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/OwnComponent.h"

namespace engine {

namespace {

// Versions are unique across all rectangles, so a child never mistakes a new parent that
// happens to share an old one's counter for the parent it last followed.
uint64_t nextVersion = 1;

}  // namespace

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
    if (const Transform* p = transform().parent()) lastParentId_ = p->gameObject().id();
    written_ = transform().localPosition().xy();
    dirty_ = true;
    Refresh();
}

RectTransform* RectTransform::parentRect() const {
    if (!attached()) return nullptr;
    const Transform* pt = transform().parent();
    if (!pt) return nullptr;
    const uint32_t id = pt->gameObject().id();
    if (id != cachedParentId_) {
        cachedParent_ = nullptr;
        cachedParentId_ = id;
    }
    cachedParent_ = StillOn(pt->gameObject(), cachedParent_);
    return cachedParent_;
}

RectF RectTransform::ParentRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : RectF{};
}

RectF RectTransform::ComputeRect(const RectF& pr) const {
    const float w = pr.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = pr.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

RectF RectTransform::rect() const {
    Refresh();
    return rect_;
}

Vector2 RectTransform::size() const {
    const RectF r = rect();
    return {r.w, r.h};
}

const Affine2& RectTransform::localToWorld() const {
    Refresh();
    return world_;
}

bool RectTransform::WorldToLocal(Vector2 world, Vector2& local) const {
    Affine2 inverse;
    if (!localToWorld().Invert(inverse)) return false;
    local = inverse.Apply(world);
    return true;
}

Vector2 RectTransform::ReferencePoint(const RectF& pr) const {
    const float x0 = pr.x + pr.w * anchorMin_.x, x1 = pr.x + pr.w * anchorMax_.x;
    const float y0 = pr.y + pr.h * anchorMin_.y, y1 = pr.y + pr.h * anchorMax_.y;
    return {x0 + (x1 - x0) * pivot_.x, y0 + (y1 - y0) * pivot_.y};
}

void RectTransform::PlacePivot(const RectTransform* p) const {
    Transform& t = transform();
    // The parent object, not its rectangle: a parent that gets its RectTransform later (as
    // templates build) is no move, and the anchored position stays.
    const uint32_t parentId = t.parent() ? t.parent()->gameObject().id() : 0;
    const Vector2 ref = ReferencePoint(p ? p->rect_ : RectF{});
    Vector3 lp = t.localPosition();
    if (!refreshed_ && lp.x == 0 && lp.y == 0) {
        // A new rectangle on an unmoved Transform sits at its anchors (anchored position 0),
        // as templates expect of children they give no position.
    } else if (!refreshed_ || parentId != lastParentId_) {
        // Moved here, or made on a Transform already placed: where it is becomes the anchored
        // position.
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

void RectTransform::Refresh() const {
    if (!attached()) return;
    const RectTransform* p = parentRect();
    if (p) p->Refresh();
    bool changed = dirty_ || p != layoutParent_ || (p && p->version_ != parentVersion_);
    if (!p) {
        const Transform* pt = transform().parent();
        const Affine2 outer = pt ? Affine2::World(*pt) : Affine2{};
        if (!(outer == outer_)) {
            outer_ = outer;
            changed = true;
        }
    }
    if (!drivenByCanvas_) PlacePivot(p);
    const Affine2 local = Affine2::Local(transform());
    if (!(local == local_)) {
        local_ = local;
        changed = true;
    }
    if (!changed) return;
    rect_ = ComputeRect(p ? p->rect_ : RectF{});
    world_ = (p ? p->world_ : outer_) * local_;
    layoutParent_ = p;
    parentVersion_ = p ? p->version_ : 0;
    version_ = nextVersion++;
    dirty_ = false;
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
    const Vector2 ref = ReferencePoint(p ? p->rect_ : RectF{});
    const Vector3 lp = transform().localPosition();
    transform().SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
    written_ = {ref.x + v.x, ref.y + v.y};
    lastRef_ = ref;
    dirty_ = true;
}

// Changing the layout keeps the anchored position, so the pivot follows the new anchors.
void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    dirty_ = true;
    SetAnchoredPosition(a);
}

void RectTransform::SetPivot(Vector2 v) {
    const Vector2 a = anchoredPosition();
    pivot_ = v;
    dirty_ = true;
    SetAnchoredPosition(a);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Refresh();
    sizeDelta_ = v;
    dirty_ = true;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectF pr = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.w * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.h * (anchorMax_.y - anchorMin_.y);
    dirty_ = true;
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchoredPosition();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    dirty_ = true;
    SetAnchoredPosition({left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Affine2& m = localToWorld();
    const RectF r = rect_;
    const Vector2 c0 = m.Apply({r.x, r.y}), c1 = m.Apply({r.x, r.y + r.h});
    const Vector2 c2 = m.Apply({r.x + r.w, r.y + r.h}), c3 = m.Apply({r.x + r.w, r.y});
    const float z = transform().position().z;
    return {Vector3{c0.x, c0.y, z}, Vector3{c1.x, c1.y, z}, Vector3{c2.x, c2.y, z}, Vector3{c3.x, c3.y, z}};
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
    Vector2 local;
    if (!WorldToLocal(world, local)) return false;
    const RectF& r = rect_;
    return local.x >= r.x && local.y >= r.y && local.x < r.x + r.w && local.y < r.y + r.h;
}

}  // namespace engine
