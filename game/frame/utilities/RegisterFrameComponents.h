#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The frame's widgets, overlays, animations and screen-size components, by their type names,
// so templates can carry them.
void RegisterFrameComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
