#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

// A named node of the scene with an active flag, a drawing layer, a Transform and components.
// Created, copied and destroyed through the Engine that owns it.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return *engine_; }
    uint32_t id() const { return id_; }

    const std::string& name() const { return name_; }
    // Into the kept text, so a pooled object renamed on each reuse takes no new buffer.
    void SetName(std::string_view name) { name_.assign(name.data(), name.size()); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // The drawing layer of this object and every child below it.
    void SetLayerRecursively(int layer);

    // The requested flag; its effects (OnEnable, OnDisable) are applied at the end of the
    // current walk when changed during one.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // Its root was marked to survive scene loads (Engine::DontDestroyOnLoad).
    bool survivesSceneLoads() const;
    // Marked for destruction (applied at the end of the walk) or already destroyed.
    bool isDestroyed() const { return destroyRequested_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), HooksOf<T>(), CloneFunctionOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }

    // Depth first, this object included; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (const Transform* child : transform_.children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A child object by name or path ("Panel/Button"), inactive ones included.
    GameObject* FindChild(std::string_view path) const;

private:
    friend class Engine;
    friend class Component;

    using CloneFunction = Component& (*)(const Component&, GameObject&);

    template <class T>
    static CloneFunction CloneFunctionOf() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original, GameObject& target) -> Component& {
                return target.AddComponent<T>(static_cast<const T&>(original));
            };
        } else {
            return nullptr;
        }
    }

    void Attach(std::unique_ptr<Component> component, uint8_t hooks, CloneFunction clone);

    Engine* engine_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<CloneFunction> cloneFunctions_;
    uint32_t id_ = 0;
    int32_t index_ = -1;  // place in the engine's object list
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;  // survives scene loads (roots only)
};

}  // namespace engine
