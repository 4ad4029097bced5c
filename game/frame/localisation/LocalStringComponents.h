#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// LocalTextForLabel (textKey) and UITextLocalString (_key by its name) for templates.
void RegisterLocalStringComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
