#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The lobby screen and its fields, for its template.
void RegisterLobbyComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
