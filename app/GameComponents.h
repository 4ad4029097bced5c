#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli::app {

// The game's own template components (the frame's widgets and overlays), registered beside the
// engine's before any template loads.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace zuli::app
