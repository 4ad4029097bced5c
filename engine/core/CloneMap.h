#pragma once

#include <unordered_map>

namespace engine {

class GameObject;
class Component;

// Original-to-copy pairs of one Instantiate, so copied components can re-point their
// references into the new tree. References that lead outside the tree stay as they were.
class CloneMap {
public:
    void Add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    GameObject* Map(GameObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? original : it->second;
    }
    template <class T>
    T* Map(T* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? original : static_cast<T*>(it->second);
    }

    // Re-points every reference that is set, as OnCloned does for its fields.
    template <class... T>
    void MapEach(T*&... refs) const {
        ((refs = refs ? Map(refs) : refs), ...);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
