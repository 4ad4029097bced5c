/*
 * Provides a renderer that draws nothing: draws and texture creations only raise counters in the
 * inherited stats_, and textures are made from a surface's size alone. Callers get it through
 * CreateHeadlessRenderer as a plain Renderer, and its output size stays what was passed there.
 */
#include <SDL.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Keeps sizes and counts so the game and its tests run the same drawing code with no output.
class HeadlessRenderer final : public Renderer {
public:
    HeadlessRenderer(int width, int height) : size_{width, height} {}

    RendererKind kind() const override { return RendererKind::Headless; }
    PixelSize outputSize() const override { return size_; }
    void Clear(Color) override {}
    void DrawTexture(const Texture&, const QuadDraw&) override { ++stats_.drawCalls; }
    void FillRect(RectF, Color) override { ++stats_.drawCalls; }
    void DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {
        ++stats_.drawCalls;
    }
    std::unique_ptr<Texture> CreateTexture(SDL_Surface& surface) override {
        ++stats_.texturesCreated;
        return std::make_unique<Texture>(surface.w, surface.h);
    }
    // The region is ignored: the texture is given the size of the whole surface.
    bool UpdateTexture(Texture& texture, SDL_Surface& surface, RectI) override {
        return texture.ResizeStub(surface.w, surface.h);
    }
    // No pixels exist to read, so the result is null whatever the region.
    SurfacePtr ReadPixels(RectI) override { return nullptr; }

protected:
    void ApplyClip(const RectI*) override {}

private:
    PixelSize size_;
};

}  // namespace

std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height) {
    return std::make_unique<HeadlessRenderer>(width, height);
}

}  // namespace engine
