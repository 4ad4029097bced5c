#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// cached if it is still one of object's components, else the object's current T (or null).
// A component removed from its object leaves the object's list at once, so a cached pointer
// is checked by address without trusting what it points to.
template <class T>
T* StillOn(const GameObject& object, T* cached) {
    if (cached)
        for (const auto& c : object.components())
            if (c.get() == cached) return cached;
    return object.GetComponent<T>();
}

}  // namespace engine

namespace engine {

// Whether c is a component of root or of any object below it, found by address.
inline bool IsBelow(const GameObject& root, const Component* c) {
    if (!c) return false;
    for (const auto& own : root.components())
        if (own.get() == c) return true;
    for (const Transform* child : root.transform().children())
        if (IsBelow(child->gameObject(), c)) return true;
    return false;
}

// A reference from a component to another one, usually on its own object or below it (a
// button's picture, a scroll view's content). One found below its owner when set is checked
// to still be there before each use, so destroying it leaves the reference empty instead of
// dangling; one elsewhere is trusted as it is.
template <class T>
class UiRef {
public:
    UiRef() = default;
    T* get() const { return ptr_; }
    void Set(const GameObject* owner, T* target) {
        ptr_ = target;
        below_ = owner && IsBelow(*owner, target);
    }
    // The target, or null once it left the owner's tree.
    T* Check(const GameObject& owner) {
        if (ptr_ && below_ && !IsBelow(owner, ptr_)) ptr_ = nullptr;
        return ptr_;
    }

private:
    T* ptr_ = nullptr;
    bool below_ = false;
};

}  // namespace engine
