#include "app/GameComponents.h"

#include "game/frame/LocalStringComponents.h"
#include "game/frame/RegisterFrameComponents.h"
#include "game/frame/RegisterScreenComponents.h"
#include "game/frame/SoundManagerComponents.h"

namespace zuli::app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    zuli::RegisterFrameComponents(registry);
    zuli::RegisterScreenComponents(registry);
    zuli::RegisterLocalStringComponents(registry);
    zuli::RegisterSoundManagerComponents(registry);
}

}  // namespace zuli::app
