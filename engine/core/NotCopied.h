#pragma once

#include <utility>

namespace engine {

// Run-time state of a component that a copy (Instantiate, the pools) must not take over: the
// copy starts from T{}. Without it a copied tween handle or callback would act on the original.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
    NotCopied& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace engine
