#include "app/GameComponents.h"

namespace zuli::app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // The frame's registration joins here once game/frame offers RegisterFrameComponents.
    (void)registry;
}

}  // namespace zuli::app
