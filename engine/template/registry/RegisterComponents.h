#pragma once

namespace engine {

class ComponentRegistry;
class AnimatorControllerLoader;

// Each component folder's types, under the names templates use. The program calls the ones it
// needs once at start, before loading templates.
void RegisterPhysicsComponents(ComponentRegistry& registry);
// SpriteRenderer, LineRenderer, ParticleSystem and Material.
void RegisterRenderComponents(ComponentRegistry& registry);
// The Animator's "controller" field loads through controllers (kept alive by the caller).
void RegisterAnimComponents(ComponentRegistry& registry, AnimatorControllerLoader& controllers);

}  // namespace engine
