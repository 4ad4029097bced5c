#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation (degrees about the view axis) and scale of one object, relative to its
// parent. Owned by its GameObject; world values are derived on demand since trees are shallow.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // World rotation about the view axis, degrees.
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when worldPositionStays, as a re-parent
    // usually wants; false keeps the local values instead.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    // A child by name or by a path of names separated by '/', inactive ones included.
    Transform* Find(std::string_view path) const;

    // Changes whenever this object or one above it gets a new parent, or something marks the
    // hierarchy changed from here down; a cache of values gathered from the ancestors compares it.
    uint64_t hierarchyStamp() const { return hierarchyStamp_; }
    // Gives this transform and every one below it a new stamp.
    void MarkHierarchyChanged();

private:
    friend class Engine;
    void DetachFromParent();
    void StampSubtree(uint64_t stamp);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    uint64_t hierarchyStamp_ = 1;
};

}  // namespace engine
