/*
 * Declares the call that adds the attendance components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

void RegisterAttendanceComponents(engine::ComponentRegistry& r);

}  // namespace zuli
