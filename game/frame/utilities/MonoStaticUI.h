#pragma once

#include "engine/core/Engine.h"

namespace zuli {

// A component that registers itself as the one instance when its object is created; a newer
// one destroys the object of the older. Instance() never creates one.
template <class T>
class MonoStaticUI : public engine::Component {
public:
    static T* Instance() { return static_cast<T*>(instance_); }
    static bool IsInstanceExists() { return instance_ != nullptr; }

    // Derived types that override Awake call this first.
    void Awake() override {
        if (instance_ && instance_ != this) {
            MonoStaticUI* older = instance_;
            instance_ = nullptr;
            older->engine().Destroy(older->gameObject());
        }
        instance_ = this;
    }

    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

protected:
    MonoStaticUI() = default;
    MonoStaticUI(const MonoStaticUI& other) : engine::Component(other) {}
    ~MonoStaticUI() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    // Kept as the base, so the destructor compares without casting a half-destroyed T.
    static inline MonoStaticUI* instance_ = nullptr;
};

}  // namespace zuli
