/*
 * Gives back an object's existing component of a type, adding one only when missing.
 */
#pragma once

#include "engine/core/GameObject.h"

namespace zuli::ObjectExtensions {

template <class T>
T& GetOrAddComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

}  // namespace zuli::ObjectExtensions
