/*
 * Links enabled drawables to the engine's render system; those enabled before it exists are picked
 * up by its constructor.
 */
#include "engine/render/Renderable.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderable::~Renderable() {
    if (system_) system_->Remove(*this);
}

void Renderable::OnEnable() {
    if (RenderSystem* render = engine().render()) render->Add(*this);
}

void Renderable::OnDisable() {
    if (system_) system_->Remove(*this);
}

}  // namespace engine
