#include "app/GameComponents.h"

#include "game/frame/RegisterFrameComponents.h"

namespace zuli::app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    zuli::RegisterFrameComponents(registry);
}

}  // namespace zuli::app
