#pragma once

namespace engine {

class ComponentRegistry;
class AnimatorControllerLoader;

// Each component folder's types, under the names templates use. The program calls them once
// at start, before loading templates; RegisterEngineComponents does all of the engine's,
// the interface's own RegisterUiComponents (engine/ui/RegisterUiComponents.h) included.
void RegisterPhysicsComponents(ComponentRegistry& registry);
// SpriteRenderer, LineRenderer, ParticleSystem and Material.
void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterAudioComponents(ComponentRegistry& registry);
// The Animator's "controller" field loads through controllers (kept alive by the caller).
void RegisterAnimComponents(ComponentRegistry& registry, AnimatorControllerLoader& controllers);

void RegisterEngineComponents(ComponentRegistry& registry, AnimatorControllerLoader& controllers);

}  // namespace engine
