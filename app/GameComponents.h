#pragma once

namespace engine {
class AnimatorControllerLoader;
class ComponentRegistry;
}

namespace zuli::app {

// The game's own template components (the frame's widgets and overlays), registered beside the
// engine's before any template loads.
void RegisterGameComponents(engine::ComponentRegistry& registry);
// The engine's components and the game's: every type a template may name.
void RegisterAllComponents(engine::ComponentRegistry& registry, engine::AnimatorControllerLoader& controllers);

}  // namespace zuli::app
