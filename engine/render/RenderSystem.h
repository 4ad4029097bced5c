#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

namespace engine {

class Engine;
class GameObject;
class Renderable;
class RenderPass;

// The drawing side of one engine: the renderer, the camera, the sprite cache, the world's
// drawables and the extra passes (UI). Made with an engine, it becomes that engine's render()
// and draws every frame from the engine's draw hook (its own; a hook set later replaces it).
// It must end before its engine does.
class RenderSystem {
public:
    // A null renderer (a backend that failed to start) is replaced by a headless one of the
    // design size, with an error logged, so the game runs on without pictures.
    RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    ~RenderSystem();

    Engine& engine() const { return engine_; }
    Renderer& renderer() { return *renderer_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    SpriteCache& sprites() { return sprites_; }

    Color clearColor = Color::Black();

    // One whole frame: clear, passes below 0, the world, passes from 0 up, present.
    void DrawFrame();
    // Draws the current frame and reads it back before it is presented; null when the
    // renderer keeps no pixels (headless).
    SurfacePtr Capture();
    // Capture() written as a PNG; false with the reason in error.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error = nullptr);

    // Rasterises, on a worker thread, the pictures of every sprite below root (shown or not) at
    // the size they would be drawn at now, and those the passes (the UI) would draw there, so a
    // picture shown later (the next scenery, a hit's flash) is not decoded inside a frame.
    // Nothing while frames are not drawn.
    // scale: of a parent root will be drawn under (a template worn by a scaled actor).
    void PrepareArt(GameObject& root, float scale = 1);
    // Whether the frames are drawn; without, PrepareArt has nobody to prepare pictures for.
    bool drawsFrames = true;

    // The renderer lost its textures (SDL_RENDER_DEVICE_RESET, as on a phone's context loss):
    // art is rasterised again as it is next drawn.
    void OnDeviceReset() { sprites_.Clear(); }

    // Drawables join and leave by themselves (Renderable::OnEnable/OnDisable).
    void Add(Renderable& drawable);
    void Remove(Renderable& drawable);
    size_t drawableCount() const { return drawables_.size(); }
    // The world's drawables in the order the last frame drew them; emptied when one leaves.
    const std::vector<Renderable*>& drawOrder() const { return order_; }

    void AddPass(RenderPass& pass);
    void RemovePass(RenderPass& pass);

    // Named sorting layers, bottom first ("Default" is 0 until set); -1 for an unknown name.
    void SetSortingLayers(std::vector<std::string> namesBottomFirst);
    int SortingLayerId(std::string_view name) const;

private:
    void DrawScene();
    void DrawWorld();
    void PrepareSprites(GameObject& root, float scale);
    void Adopt(GameObject& object);

    Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    Camera camera_;
    SpriteCache sprites_;  // after the renderer: its textures go first
    std::vector<Renderable*> drawables_;
    std::vector<Renderable*> order_;
    std::vector<RenderPass*> passes_;
    std::vector<std::string> sortingLayers_{"Default"};
    uint64_t nextSerial_ = 1;
    bool drawing_ = false;
};

}  // namespace engine
