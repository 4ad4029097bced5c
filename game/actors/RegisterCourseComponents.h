#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The course actors' components that templates carry: the boss, the warning rail, effects.
void RegisterCourseComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
