#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

// UIPlaySound, UIButtonPlaySound and UIPlaySoundOnShow (_sound by its name, _delay) for
// templates.
void RegisterSoundManagerComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
