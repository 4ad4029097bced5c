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
