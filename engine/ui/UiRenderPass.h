#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
struct UiDrawContext;
class Engine;
class RenderSystem;
class Transform;
class UiSpriteSource;
class UiTextDrawer;
class SpriteCacheSprites;

// Draws the UI of one engine over the world: canvas layers in sort order (root canvases, laid
// out for the renderer's output, and nested canvases that override sorting), each one's
// graphics in hierarchy order (parents under their children), cut by the rect masks above
// them and faded by the canvas groups.
class UiRenderPass : public RenderPass {
public:
    static constexpr int kDefaultOrder = 100;

    explicit UiRenderPass(Engine& engine, int order = kDefaultOrder);
    ~UiRenderPass() override;

    // Joins the render system's passes and, unless a source was set, takes its sprite cache.
    void AttachTo(RenderSystem& system);
    void SetSprites(UiSpriteSource* sprites) { sprites_ = sprites; }
    void SetTextDrawer(UiTextDrawer* text) { text_ = text; }

    void Draw(Renderer& renderer, const Camera& camera) override;
    // The same without a render system (tools, tests).
    void Draw(Renderer& renderer);
    // The pictures of the graphics below root, hidden ones too, made ahead at the size they
    // would be drawn at now.
    void PrepareArt(GameObject& root, Renderer& renderer) override;

    // Graphics drawn by the last Draw; those wholly outside their mask are skipped.
    int graphicsDrawn() const { return drawn_; }

private:
    // clip: the world rectangle drawing is cut to (w < 0: none). A layer of its own met
    // below the start is left for its own turn.
    void DrawTree(const Transform& t, float alpha, float screenHeight, RectF clip, bool start);
    void PrepareTree(GameObject& object, UiDrawContext& context, float screenHeight);

    Engine& engine_;
    UiSpriteSource* sprites_ = nullptr;
    UiTextDrawer* text_ = nullptr;
    std::unique_ptr<SpriteCacheSprites> ownSprites_;
    Renderer* renderer_ = nullptr;
    std::vector<Canvas*> canvases_;
    UiMesh mesh_;
    int drawn_ = 0;
};

}  // namespace engine
