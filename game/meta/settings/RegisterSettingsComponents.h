#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The settings popup, its language slot and the cross-promotion button, for templates.
void RegisterSettingsComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
