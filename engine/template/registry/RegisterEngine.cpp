#include "engine/template/registry/RegisterComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry, AnimatorControllerLoader& controllers) {
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterAudioComponents(registry);
    RegisterAnimComponents(registry, controllers);
}

}  // namespace engine
