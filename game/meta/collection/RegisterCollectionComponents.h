#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The collection popup and its parts, placeable on templates.
void RegisterCollectionComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
