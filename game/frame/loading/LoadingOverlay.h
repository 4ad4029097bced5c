#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {
class GameObject;
}

namespace zuli {

// The object of a loading overlay: a copy of its template from the pool, under the top layer of
// the interface root when there is one. Without the template (a tool, a test, broken content)
// a bare object stands in, so an overlay never stops the work it wraps.
engine::GameObject& MakeLoadingOverlayObject(std::string_view templatePath, std::string_view name);

// The one overlay of type T, made on first use from its template: its Awake registers it in
// `instance`; under a hidden layer, where it cannot wake yet, the component itself is taken.
template <class T>
T& LoadingOverlayInstance(T*& instance, std::string_view templatePath, std::string_view name) {
    if (!instance) {
        engine::GameObject& object = MakeLoadingOverlayObject(templatePath, name);
        if (!object.GetComponent<T>()) object.AddComponent<T>();
        // An inactive template copy wakes here.
        object.SetActive(true);
        if (!instance) instance = object.GetComponent<T>();
    }
    return *instance;
}

// A full-screen image under parent (an input catcher or the fade), built when the template has
// none.
engine::GameObject& MakeFullScreenImage(engine::GameObject& parent, std::string_view name);

}  // namespace zuli
