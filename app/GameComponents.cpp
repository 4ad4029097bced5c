/*
 * Fills the registry in which templates look up their component types. RegisterAllComponents
 * enters the engine's types first and then calls RegisterGameComponents, which passes the same
 * registry to one function per area of the game. An area's components become usable in templates
 * through its call there.
 */
#include "app/GameComponents.h"

#include "engine/template/registry/RegisterComponents.h"
#include "game/frame/localisation/LocalStringComponents.h"
#include "game/frame/utilities/RegisterFrameComponents.h"
#include "game/frame/screens/RegisterScreenComponents.h"
#include "game/frame/sound/SoundManagerComponents.h"
#include "game/actors/RegisterPlayerComponents.h"
#include "game/meta/RegisterMetaComponents.h"
#include "game/online/RegisterOnlineComponents.h"
#include "game/run/RegisterRunComponents.h"

namespace zuli::app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    zuli::RegisterFrameComponents(registry);
    zuli::RegisterScreenComponents(registry);
    zuli::RegisterLocalStringComponents(registry);
    zuli::RegisterSoundManagerComponents(registry);
    zuli::RegisterRunComponents(registry);
    zuli::RegisterPlayerComponents(registry);
    zuli::RegisterMetaComponents(registry);
    zuli::RegisterOnlineComponents(registry);
}

// The controller loader goes to the engine's part alone; the game's components get by with the
// registry.
void RegisterAllComponents(engine::ComponentRegistry& registry, engine::AnimatorControllerLoader& controllers) {
    engine::RegisterEngineComponents(registry, controllers);
    RegisterGameComponents(registry);
}

}  // namespace zuli::app
