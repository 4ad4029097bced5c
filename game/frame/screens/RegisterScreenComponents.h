#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The screens, popups and the popup test page, by their type names, so templates can carry them.
void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
