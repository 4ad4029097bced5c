#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The run's heads-up elements, placeable on screen templates.
void RegisterRunComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
