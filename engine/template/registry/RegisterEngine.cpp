/*
 * Registers the engine's component types by calling each group's function on the same registry;
 * controllers is passed on only to the Animator registration.
 */
#include "engine/template/registry/RegisterComponents.h"
#include "engine/ui/RegisterUiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry, AnimatorControllerLoader& controllers) {
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
    RegisterAudioComponents(registry);
    RegisterAnimComponents(registry, controllers);
}

}  // namespace engine
