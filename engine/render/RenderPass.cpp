/*
 * Unlinks a dying pass so that its system keeps no dangling pointer.
 */
#include "engine/render/RenderPass.h"

#include "engine/render/RenderSystem.h"

namespace engine {

RenderPass::~RenderPass() {
    if (system_) system_->RemovePass(*this);
}

}  // namespace engine
