/*
 * SetActive flips the requested flag at once and leaves the effects to an operation queued on the
 * Engine. Attach reports each new component to it, and the layer, survival and lookup methods walk
 * the Transform tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed_) return;
    activeSelf_ = value;
    engine_->Queue({Engine::OpKind::SetActive, this, nullptr});
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.children()) child->gameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks, CloneFunction clone) {
    Component& c = *component;
    c.gameObject_ = this;
    c.hooks_ = hooks;
    components_.push_back(std::move(component));
    // Pushed in step with components_, so one index serves both lists; null marks a type without a
    // copy constructor.
    cloneFunctions_.push_back(clone);
    engine_->OnComponentAttached(c);
}

bool GameObject::survivesSceneLoads() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().persistent_;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace engine
