#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// The tutorial screen, its step views, the click mask and the click targets.
void RegisterTutorialComponents(engine::ComponentRegistry& r);

}  // namespace zuli
