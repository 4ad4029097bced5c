#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider2D;
class CloneMap;

// Which per-frame hooks a component type overrides; found at compile time so the engine only
// walks components that have work in that phase.
enum ComponentHook : uint8_t {
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookLateUpdate = 4,
};

// Behaviour attached to a GameObject. Lifecycle: Awake when the object is first active,
// OnEnable/OnDisable as it becomes live or not (object active in hierarchy and component
// enabled), Start before its first Update, OnDestroy when destroyed after an Awake.
class Component {
public:
    Component() = default;
    // A copy (Instantiate) starts its own life: no engine state is copied, only the enabled flag.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *gameObject_; }
    // False only while the component is being constructed, before it joins its object.
    bool attached() const { return gameObject_ != nullptr; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Active in hierarchy and enabled, with OnEnable applied.
    bool isActiveAndEnabled() const { return live_; }

    // Runs the routine at once up to its first wait, then once per frame; it belongs to this
    // component and stops when the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered to every live component of both objects.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}

    // After Instantiate: point references to objects of the original tree at their copies.
    virtual void OnCloned(const CloneMap& /*map*/) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineRunner;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    uint8_t hooks_ = 0;
    int32_t listIndex_[3] = {-1, -1, -1};
    int32_t routineCount_ = 0;
};

template <class T>
constexpr uint8_t HooksOf() {
    uint8_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        h |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        h |= kHookLateUpdate;
    return h;
}

}  // namespace engine
