#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The shop page, its slots, its overlays and the prize wheel, placeable on templates.
void RegisterShopComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
