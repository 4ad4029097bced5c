/*
 * Walks each canvas layer's object tree depth-first and hands every visible graphic a context
 * holding its screen transform, its inherited alpha and the shared mesh. Alpha and clip rectangle
 * travel down the recursion by value, so what one branch changes never reaches its siblings, while
 * the renderer's clip stack is shared and must be popped as often as it is pushed. Attaching
 * supplies a sprite source if none was set. The preparing walk is separate: it visits the same
 * kind of tree but draws nothing.
 */
#include "engine/ui/UiRenderPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCacheSprites.h"
#include "engine/ui/UiTextDrawer.h"

namespace engine {

namespace {

// UI world (y up) to output pixels (y down).
Affine2 FlipY(float screenHeight) { return {1, 0, 0, -1, 0, screenHeight}; }

// Disjoint inputs give size 0, never a negative one, because a negative width means "no clip" to
// DrawTree. Spans 0..10 and 20..25 give x0 = 20, x1 = 10 and so a width of 0.
RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlaps(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Rounds outward so that partly covered edge pixels stay inside. With height 100, a world span of
// y 10.5..30.5 becomes rows 69 to 90.
RectI ToScreenRect(const RectF& world, float screenHeight) {
    const int x0 = static_cast<int>(std::floor(world.x));
    const int x1 = static_cast<int>(std::ceil(world.x + world.w));
    const int y0 = static_cast<int>(std::floor(screenHeight - (world.y + world.h)));
    const int y1 = static_cast<int>(std::ceil(screenHeight - world.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UiRenderPass::UiRenderPass(Engine& engine, int order) : RenderPass(order), engine_(engine) {
    canvases_.reserve(16);
}

// Defined here because the header only forward-declares SpriteCacheSprites, and unique_ptr needs
// the complete type to delete it.
UiRenderPass::~UiRenderPass() = default;

void UiRenderPass::AttachTo(RenderSystem& system) {
    // The own source follows the system: the old one's sprite cache may be gone.
    if (!sprites_ || sprites_ == ownSprites_.get()) {
        // The assignment destroys the previous own source, so sprites_ must be repointed straight
        // after it.
        ownSprites_ = std::make_unique<SpriteCacheSprites>(system.sprites());
        sprites_ = ownSprites_.get();
    }
    system.AddPass(*this);
}

void UiRenderPass::Draw(Renderer& renderer, const Camera& /*camera*/) { Draw(renderer); }

void UiRenderPass::Draw(Renderer& renderer) {
    renderer_ = &renderer;
    drawn_ = 0;
    const PixelSize out = renderer.outputSize();
    Canvas::LayersInDrawOrder(engine_, canvases_);
    for (Canvas* canvas : canvases_) {
        canvas->SetScreenSize(out);
        // A nested layer is still faded by the groups above it.
        const Transform* parent = canvas->transform().parent();
        // Starts from the parent because DrawTree applies the canvas object's own group; counting
        // it here too would fade it twice.
        const float alpha = parent ? CanvasGroup::AlphaOf(parent->gameObject()) : 1;
        DrawTree(canvas->transform(), alpha, static_cast<float>(out.height), RectF{0, 0, -1, -1}, true);
    }
    if (text_) text_->EndFrame();
    renderer_ = nullptr;
}

void UiRenderPass::PrepareArt(GameObject& root, Renderer& renderer) {
    if (!sprites_) return;
    UiDrawContext context;
    context.renderer = &renderer;
    context.sprites = sprites_;
    PrepareTree(root, context, static_cast<float>(renderer.outputSize().height));
}

void UiRenderPass::PrepareTree(GameObject& object, UiDrawContext& context, float screenHeight) {
    for (const auto& c : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
            // One context serves the whole walk, so the transform is set anew before each graphic.
            context.toScreen = FlipY(screenHeight) * graphic->rectTransform().localToWorld();
            graphic->Prepare(context);
        }
    for (Transform* child : object.transform().children()) PrepareTree(child->gameObject(), context, screenHeight);
}

void UiRenderPass::DrawTree(const Transform& t, float alpha, float screenHeight, RectF clip, bool start) {
    const GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (!start)
        for (const auto& c : go.components())
            if (const auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->overrideSorting()) return;
    bool clipped = false;
    // Groups and masks are gathered before anything is drawn, so they affect this object's own
    // graphics whatever the component order.
    for (const auto& c : go.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            // Nested groups of 0.5 and 0.5 give 0.25; if the inner one ignores its parents it
            // gives 0.5.
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        } else if (dynamic_cast<const RectMask*>(c.get()) && !clipped) {
            if (const auto* rt = go.GetComponent<RectTransform>()) {
                const RectF mask = rt->worldRect();
                clip = clip.w < 0 ? mask : Intersect(clip, mask);
                renderer_->PushClip(ToScreenRect(mask, screenHeight));
                clipped = true;
            }
        }
    }
    // At zero the whole subtree is skipped, yet control still reaches the PopClip below.
    if (alpha > 0) {
        for (const auto& c : go.components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            // A list item scrolled out of its view costs nothing.
            if (clip.w >= 0 && !Overlaps(clip, graphic->rectTransform().worldRect())) continue;
            UiDrawContext context;
            context.renderer = renderer_;
            context.sprites = sprites_;
            context.text = text_;
            context.mesh = &mesh_;
            context.toScreen = FlipY(screenHeight) * graphic->rectTransform().localToWorld();
            context.alpha = alpha;
            graphic->Draw(context);
            ++drawn_;
        }
        for (const Transform* child : t.children()) DrawTree(*child, alpha, screenHeight, clip, false);
    }
    if (clipped) renderer_->PopClip();
}

}  // namespace engine
