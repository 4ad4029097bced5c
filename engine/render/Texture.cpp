/*
 * Keeps a process-wide count of texture memory: a Texture given an SDL texture adds its bytes when
 * made and takes the same amount off when it destroys that SDL texture.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<long long> gLiveBytes{0};

// Widened before multiplying, so a large size cannot overflow int.
long long BytesOf(int width, int height) { return static_cast<long long>(width) * height * 4; }

}  // namespace

Texture::Texture(int width, int height, SDL_Texture* native) : width_(width), height_(height), native_(native) {
    if (native_) gLiveBytes += BytesOf(width_, height_);
}

Texture::~Texture() {
    if (!native_) return;
    gLiveBytes -= BytesOf(width_, height_);
    SDL_DestroyTexture(native_);
}

long long Texture::liveBytes() { return gLiveBytes.load(std::memory_order_relaxed); }

}  // namespace engine
