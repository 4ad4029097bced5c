#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The plain lobby and the plain result, which stand in until the real ones are built.
void RegisterPlainScreens(engine::ComponentRegistry& registry);

}  // namespace zuli
