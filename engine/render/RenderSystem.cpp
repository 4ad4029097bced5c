/*
 * Draws an engine's frames by keeping a list of live drawables and a sorted list of passes.
 * DrawFrame and Capture both go through DrawScene, which runs the passes and fits DrawWorld in
 * between them. DrawWorld copies the drawables into order_, sorts that copy and draws from it, so
 * drawables may leave while the frame is being drawn. Drawables and passes are held as plain
 * pointers and are not owned; each points back to its system, and both directions have to be kept
 * in step.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Never returns null, which the constructor relies on when it dereferences renderer_ to build the
// sprite cache.
std::unique_ptr<Renderer> OrHeadless(std::unique_ptr<Renderer> renderer, Logger& log) {
    if (renderer) return renderer;
    log.Error("RenderSystem: no renderer (", SDL_GetError(), "); drawing nothing");
    return CreateHeadlessRenderer(static_cast<int>(Camera::kDesignWidth), static_cast<int>(Camera::kDesignHeight));
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer)
    : engine_(engine),
      renderer_(OrHeadless(std::move(renderer), engine.log())),
      sprites_(*renderer_, &engine.log()) {
    drawables_.reserve(1024);
    order_.reserve(1024);
    passes_.reserve(8);
    sprites_.SetAssets(engine_.assets());
    camera_.SetOutputSize(renderer_->outputSize());
    engine_.SetRender(this);
    engine_.SetDrawHook([this] { DrawFrame(); });
    // Drawables already live before the system existed join now, in tree order.
    for (GameObject* root : engine_.roots()) Adopt(*root);
}

// Clears the back pointers of drawables and passes that outlive the system. The engine's render
// pointer and hook are reset only if they still belong to this system, so a later one keeps its
// own.
RenderSystem::~RenderSystem() {
    for (Renderable* r : drawables_) {
        r->system_ = nullptr;
        r->slot_ = -1;
    }
    for (RenderPass* p : passes_) p->system_ = nullptr;
    if (engine_.render() == this) {
        engine_.SetRender(nullptr);
        engine_.SetDrawHook({});
    }
}

// Visits an object before its children. That order sets the serials, which decide between
// drawables that are otherwise equal when sorted.
void RenderSystem::Adopt(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<Renderable*>(c.get()); r && r->isActiveAndEnabled()) Add(*r);
    for (Transform* child : object.transform().children()) Adopt(child->gameObject());
}

void RenderSystem::Add(Renderable& r) {
    // Joining twice is harmless, and a drawable held by another system leaves it first, so its
    // slot always refers to one list.
    if (r.system_ == this) return;
    if (r.system_) r.system_->Remove(r);
    r.system_ = this;
    r.slot_ = static_cast<int32_t>(drawables_.size());
    // A drawable that leaves and joins again gets a new serial and so draws after its equals.
    r.serial_ = nextSerial_++;
    drawables_.push_back(&r);
}

void RenderSystem::Remove(Renderable& r) {
    if (r.system_ != this) return;
    const auto slot = static_cast<size_t>(r.slot_);
    // The last drawable fills the hole, so removal needs no shifting: taking slot 1 out of four
    // moves slot 3 to 1. When r is itself the last, it is written over itself, which is why its
    // slot is reset only afterwards.
    drawables_[slot] = drawables_.back();
    drawables_[slot]->slot_ = static_cast<int32_t>(slot);
    drawables_.pop_back();
    r.system_ = nullptr;
    r.slot_ = -1;
    // Mid-frame it must not be drawn from the order in hand; between frames that order is stale.
    if (drawing_)
        std::replace(order_.begin(), order_.end(), &r, static_cast<Renderable*>(nullptr));
    else
        order_.clear();
}

void RenderSystem::PrepareArt(GameObject& root, float scale) {
    if (!drawsFrames) return;
    sprites_.SetAssets(engine_.assets());
    // Set here too because the size to rasterise at is worked out through the camera, and no frame
    // may have updated it since the output changed.
    camera_.SetOutputSize(renderer_->outputSize());
    PrepareSprites(root, scale);
    for (RenderPass* pass : passes_) pass->PrepareArt(root, *renderer_);
}

void RenderSystem::PrepareSprites(GameObject& root, float scale) {
    for (const auto& c : root.components())
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) sprite->Prepare(sprites_, camera_, scale);
    for (Transform* child : root.transform().children()) PrepareSprites(child->gameObject(), scale);
}

void RenderSystem::AddPass(RenderPass& pass) {
    // Also covers a pass already in this system: it is taken out and put back by its current
    // order, not listed twice.
    if (pass.system_) pass.system_->RemovePass(pass);
    pass.system_ = this;
    // Goes after passes of equal order, so those draw in the order they were added.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), pass.order(),
                               [](int order, const RenderPass* p) { return order < p->order(); });
    passes_.insert(at, &pass);
}

void RenderSystem::RemovePass(RenderPass& pass) {
    if (pass.system_ != this) return;
    std::erase(passes_, &pass);
    pass.system_ = nullptr;
}

void RenderSystem::SetSortingLayers(std::vector<std::string> names) {
    // Keeps at least one layer, so id 0 has a name.
    if (names.empty()) names.emplace_back("Default");
    sortingLayers_ = std::move(names);
}

// The id is the position in the list, the number drawables sort by; if a name appears twice, the
// first is found.
int RenderSystem::SortingLayerId(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return static_cast<int>(i);
    return -1;
}

void RenderSystem::DrawFrame() {
    renderer_->BeginFrame();
    DrawScene();
    renderer_->EndFrame();
}

void RenderSystem::DrawScene() {
    sprites_.SetAssets(engine_.assets());
    sprites_.NextFrame();
    camera_.SetOutputSize(renderer_->outputSize());
    renderer_->Clear(clearColor);
    // For passes of order -1, 0 and 5, the world is drawn between the first two. If no pass
    // reaches 0, the call after the loop draws it.
    bool worldDrawn = false;
    for (size_t i = 0; i < passes_.size(); ++i) {
        if (!worldDrawn && passes_[i]->order() >= 0) {
            DrawWorld();
            worldDrawn = true;
        }
        passes_[i]->Draw(*renderer_, camera_);
    }
    if (!worldDrawn) DrawWorld();
}

void RenderSystem::DrawWorld() {
    order_.assign(drawables_.begin(), drawables_.end());
    // Read once per drawable, so the sort compares stored numbers instead of asking for a world
    // position at each comparison.
    for (Renderable* r : order_) r->depth_ = r->transform().position().z;
    std::sort(order_.begin(), order_.end(), [](const Renderable* a, const Renderable* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->orderInLayer != b->orderInLayer) return a->orderInLayer < b->orderInLayer;
        if (a->depth_ != b->depth_) return a->depth_ > b->depth_;
        // Serials differ within a system, so no two drawables tie and the order stays the same
        // from frame to frame, although std::sort is not stable.
        return a->serial_ < b->serial_;
    });
    DrawContext context{*renderer_, camera_, sprites_};
    drawing_ = true;
    for (size_t i = 0; i < order_.size(); ++i) {
        Renderable* r = order_[i];
        // Remove leaves a null here when a drawable goes mid-frame, so the indices of the rest
        // don't shift. One that joins mid-frame is only in drawables_ and waits for the next
        // DrawWorld.
        if (!r) continue;
        const Material::Tint tint = r->tint_.Combined(r->gameObject());
        context.material = tint.color;
        context.black = tint.black;
        if (context.material.a <= 0) continue;
        r->Draw(context);
    }
    drawing_ = false;
    // Done after the loop, so drawOrder() holds no nulls once the world is drawn.
    std::erase(order_, nullptr);
}

SurfacePtr RenderSystem::Capture() {
    renderer_->BeginFrame();
    // The picture written shows every piece of art at its own size, however the frames before
    // were drawn.
    const bool standIns = sprites_.standIns();
    sprites_.SetStandIns(false);
    DrawScene();
    // Puts back the caller's setting, so a capture doesn't change how later frames are drawn.
    sprites_.SetStandIns(standIns);
    SurfacePtr pixels = renderer_->ReadPixels();
    renderer_->EndFrame();
    return pixels;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    SurfacePtr pixels = Capture();
    if (!pixels) {
        if (error) *error = "the renderer keeps no pixels (headless); use the off-screen renderer";
        return false;
    }
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        if (error) *error = std::string("could not write ") + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
