#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The player character's components and their template fields.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
