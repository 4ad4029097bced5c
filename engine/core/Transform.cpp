/*
 * Links transforms into a parent and child tree and converts between local and world space by
 * recursing up the parent links. World values are worked out from the local ones on each call, so
 * moving an ancestor needs no update of its children. Points are scaled, then rotated about z,
 * then moved. SetParent relies on the rest in a fixed order: it reads the world pose, relinks,
 * restores the pose if asked, stamps the subtree and tells the engine.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

Vector3 Rotate(Vector3 p, float degrees) {
    if (degrees == 0.0f) return p;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale gives 0 rather than infinity, so a flattened axis maps back to local 0.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition_ + Rotate(Vector3::Scale(localScale_, local), localEuler_.z);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost ancestor first. For a root at x = 10 with scale 2
// and no rotation, world 14 gives (14 - 10) * 0.5 = 2.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Rotate(inParent - localPosition_, -localEuler_.z);
    return {unrotated.x * SafeInverse(localScale_.x), unrotated.y * SafeInverse(localScale_.y),
            unrotated.z * SafeInverse(localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    return localEuler_.z + (parent_ ? parent_->rotationZ() : 0.0f);
}

void Transform::SetRotationZ(float worldDegrees) {
    localEuler_.z = worldDegrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// A transform counts as its own child, so SetParent's cycle check also refuses making it its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::MarkHierarchyChanged() {
    // One counter serves every transform, so each change marks its whole subtree with a new,
    // higher stamp.
    static uint64_t lastStamp = 1;
    StampSubtree(++lastStamp);
}

void Transform::StampSubtree(uint64_t stamp) {
    hierarchyStamp_ = stamp;
    for (Transform* child : children_) child->StampSubtree(stamp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose is read before unlinking because it depends on the old parent chain.
    const Vector3 worldPos = position();
    const float worldRot = rotationZ();
    const Vector3 worldScale = lossyScale();
    const bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        // Divides out the new parent's scale per axis: world 6 under a parent of 2 gives local 3.
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        localScale_ = {worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y),
                       worldScale.z * SafeInverse(ps.z)};
    }
    MarkHierarchyChanged();
    gameObject_->engine().OnParentChanged(*gameObject_, wasRoot);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    s.push_back(this);
}

// An empty path returns this transform. Among children of the same name the first is taken, with
// no retry if the rest of the path fails below it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject_->name() == head) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
