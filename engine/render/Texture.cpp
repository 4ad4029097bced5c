/*
 * Releases the SDL texture held; a stub has none to destroy.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::~Texture() {
    if (native_) SDL_DestroyTexture(native_);
}

}  // namespace engine
