#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The lobby's screens, placeable on screen templates (the plain lobby until the real one is built).
void RegisterMetaComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
