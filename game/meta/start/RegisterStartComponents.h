#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The first screens (logo, age gate, title), the year-of-birth panel and the parental gate,
// placeable on templates.
void RegisterStartComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
