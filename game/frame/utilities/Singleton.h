#pragma once

#include <memory>

namespace zuli {

// A plain single instance made with its default constructor on first access and kept for the
// program's life. DestroyInstance is for tests that need a fresh one.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!Slot()) Slot() = std::make_unique<T>();
        return *Slot();
    }
    static bool IsInstanceExists() { return Slot() != nullptr; }
    static void DestroyInstance() { Slot().reset(); }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace zuli
