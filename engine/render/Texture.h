#pragma once

#include "engine/render/OpacityTiles.h"

struct SDL_Texture;

namespace engine {

// A picture the renderer can draw. The drawing backends hold an SDL texture; the headless one
// only knows the size. Must be released before the renderer that made it.
class Texture {
public:
    Texture(int width, int height, SDL_Texture* native = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    // Null for the headless backend's stubs.
    SDL_Texture* native() const { return native_; }
    // Pixel bytes (4 a pixel) of every texture with pixels alive in the process, whoever made
    // it: the sprite cache's, labels', particles'... For benchmarks.
    static long long liveBytes();
    // A stub holds no pixels, so it takes any new size in place of a new stub.
    bool ResizeStub(int width, int height) {
        if (native_) return false;
        width_ = width;
        height_ = height;
        return true;
    }
    // Known for the large pictures of the software renderer, which draws by them.
    const OpacityTiles& opacity() const { return opacity_; }
    OpacityTiles& opacity() { return opacity_; }

private:
    int width_;
    int height_;
    SDL_Texture* native_;
    OpacityTiles opacity_;
};

}  // namespace engine
