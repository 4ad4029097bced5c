#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace zuli {

// The shared parent "_MonoSingletonGroup" of the component singletons, kept across scene
// loads. Its component clears the static reference when the object goes away.
class MonoSingletonGroup : public engine::Component {
public:
    ~MonoSingletonGroup() override;

    static engine::GameObject& Get();
    // Moves an object under the group, keeping it across scene loads.
    static void Adopt(engine::GameObject& object);
    // Destroys the group (and every singleton under it) at once and forgets it.
    static void DestroyImmediate();

private:
    static inline MonoSingletonGroup* group_ = nullptr;
};

}  // namespace zuli
