#pragma once

namespace engine {

class Renderer;
class Camera;
class RenderSystem;
class GameObject;

// A drawing step of its own beside the world's sprites, such as the screen-space UI. Passes
// draw in ascending order; the world is drawn at order 0, before passes of order 0 or more.
// A pass leaves its render system when destroyed.
class RenderPass {
public:
    RenderPass() = default;
    explicit RenderPass(int order) : order_(order) {}
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;
    virtual ~RenderPass();

    virtual void Draw(Renderer& renderer, const Camera& camera) = 0;
    // Has the pictures this pass would draw for the objects below root (shown or not)
    // rasterised ahead, as RenderSystem::PrepareArt does for the world's sprites.
    virtual void PrepareArt(GameObject& /*root*/, Renderer& /*renderer*/) {}

    int order() const { return order_; }
    // Takes effect when the pass is next added.
    void SetOrder(int order) { order_ = order; }
    RenderSystem* system() const { return system_; }

private:
    friend class RenderSystem;
    int order_ = 0;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
