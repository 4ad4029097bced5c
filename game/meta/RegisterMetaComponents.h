#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The lobby side's screens and widgets, placeable on templates.
void RegisterMetaComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
