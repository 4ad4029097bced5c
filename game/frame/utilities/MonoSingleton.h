#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "game/frame/utilities/MonoSingletonGroup.h"

namespace zuli {

// A manager that lives as a component under "_MonoSingletonGroup". The first access finds one
// in the scene or makes a new object named after T; when that object is destroyed the next
// access makes a new one.
template <class T>
class MonoSingletonDontDestroyed : public engine::Component {
public:
    static T& Instance() {
        if (!Alive()) {
            instance_ = nullptr;
            engine::Engine& e = *engine::Engine::Current();
            if (T* found = e.FindObjectOfType<T>(true)) {
                instance_ = found;
                MonoSingletonGroup::Adopt(found->gameObject());
            } else {
                engine::GameObject& object = e.CreateGameObject(std::string(engine::TypeName<T>()));
                MonoSingletonGroup::Adopt(object);
                creating_ = true;  // the new one registers on construction, so its Awake can reach it
                object.AddComponent<T>();
                creating_ = false;
            }
        }
        return *static_cast<T*>(instance_);
    }

    static bool IsInstanceExists() { return Alive(); }

protected:
    // Kept as the base: a T is not a T yet while this constructor runs.
    MonoSingletonDontDestroyed() {
        if (creating_) {
            instance_ = this;
            creating_ = false;
        }
    }
    MonoSingletonDontDestroyed(const MonoSingletonDontDestroyed& other) : engine::Component(other) {}
    ~MonoSingletonDontDestroyed() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static bool Alive() {
        return instance_ && !(instance_->attached() && instance_->gameObject().isDestroyed());
    }

    static inline MonoSingletonDontDestroyed* instance_ = nullptr;
    static inline bool creating_ = false;
};

// Behaves exactly as MonoSingletonDontDestroyed; the two names say which managers are which.
template <class T>
class MonoSingleton : public MonoSingletonDontDestroyed<T> {
protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& other) : MonoSingletonDontDestroyed<T>(other) {}
};

}  // namespace zuli
