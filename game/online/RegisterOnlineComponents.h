#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The online components (the advertising buttons and the ad card) by their type names, so
// templates can carry them.
void RegisterOnlineComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
