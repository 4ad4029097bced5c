/*
 * Keeps the list of enabled canvases and fits each root canvas to its screen. Enabling a canvas or
 * changing its screen size, reference or match ends in Layout, which works out the scale first,
 * then writes the rectangle and the transform from it. LayersInDrawOrder reads the shared list,
 * refreshes canvases whose engine screen has changed and sorts the layers. The point conversions
 * rely on the transform that Layout last wrote.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/OwnComponent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*>& LiveList() {
    static std::vector<Canvas*> live;
    return live;
}

// Starts at 1, so serial 0 means a canvas that has never been enabled.
uint64_t nextSerial = 1;

}  // namespace

// The copy leaves out rectTransform_ and enableSerial_: they belong to the other object, and Awake
// and OnEnable give the copy its own.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      ownRect_(other.ownRect_),
      reference_(other.reference_),
      screen_(other.screen_),
      match_(other.match_),
      scale_(other.scale_),
      sortOrder_(other.sortOrder_),
      followsEngineScreen_(other.followsEngineScreen_),
      overrideSorting_(other.overrideSorting_) {}

const std::vector<Canvas*>& Canvas::Live() { return LiveList(); }

// Blends the two ratios as powers of two: 2560 x 720 against 1280 x 720 gives 1 and 0, so match
// 0.5 yields 2^0.5, about 1.41. An empty screen or reference gives 1, which keeps log2 away from
// zero and size() from dividing by it.
float Canvas::ScaleFor(PixelSize screen, Vector2 reference, float match) {
    if (screen.width <= 0 || screen.height <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float logW = std::log2(screen.width / reference.x);
    const float logH = std::log2(screen.height / reference.y);
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match));
}

Vector2 Canvas::size() const {
    return {screen_.width / scale_, screen_.height / scale_};
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixel) const {
    const Vector2 world = ScreenToWorld(pixel);
    if (!attached()) return world;
    const Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    return local.xy();
}

Vector2 Canvas::CanvasToScreen(Vector2 point) const {
    if (!attached()) return WorldToScreen(point);
    return WorldToScreen(transform().TransformPoint({point.x, point.y, 0}).xy());
}

void Canvas::LayersInDrawOrder(const Engine& engine, std::vector<Canvas*>& out) {
    out.clear();
    const PixelSize screen{engine.screen().width, engine.screen().height};
    for (Canvas* c : LiveList()) {
        if (&c->engine() != &engine) continue;
        const bool root = c->isRootCanvas();
        // A root canvas moved under another one gives its rectangle back.
        if (!root && c->rectTransform_ && c->rectTransform_->drivenByCanvas_) c->Layout();
        if (!root && !c->overrideSorting_) continue;
        // SetScreenSize clears the flag, so a canvas with a size of its own isn't overwritten
        // here.
        if (c->followsEngineScreen_ && c->screen_ != screen) {
            c->screen_ = screen;
            c->Layout();
        }
        out.push_back(c);
    }
    // Insertion sort: a handful of canvases, and no buffer to allocate every frame.
    auto before = [](const Canvas* a, const Canvas* b) {
        // Serials differ between enabled canvases, so no two tie. Enabling again takes a new
        // serial and moves a canvas above its equals.
        return a->sortOrder_ != b->sortOrder_ ? a->sortOrder_ < b->sortOrder_ : a->enableSerial_ < b->enableSerial_;
    };
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    screen_ = {engine().screen().width, engine().screen().height};
    rectTransform_ = gameObject().GetComponent<RectTransform>();
    if (!rectTransform_) rectTransform_ = &gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    enableSerial_ = nextSerial++;
    LiveList().push_back(this);
    Layout();
}

void Canvas::OnDisable() {
    auto& live = LiveList();
    // Erases nothing when the canvas is already gone from the list, so OnDestroy can call this
    // after an earlier OnDisable.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Canvas::OnDestroy() { OnDisable(); }

void Canvas::SetScreenSize(PixelSize size) {
    followsEngineScreen_ = false;
    screen_ = size;
    Layout();
}

void Canvas::Layout() {
    if (!attached() || !isRootCanvas()) {
        if (attached()) rectTransform_ = StillOn(gameObject(), rectTransform_);
        if (rectTransform_ && rectTransform_->drivenByCanvas_) {
            // No longer a root (put under another canvas, as a screen under the interface
            // root): the rectangle takes its own anchors and size back and follows its parent.
            rectTransform_->drivenByCanvas_ = false;
            rectTransform_->anchorMin_ = ownRect_.anchorMin;
            rectTransform_->anchorMax_ = ownRect_.anchorMax;
            rectTransform_->pivot_ = ownRect_.pivot;
            rectTransform_->sizeDelta_ = ownRect_.sizeDelta;
            rectTransform_->MarkDirty();
        }
        return;
    }
    rectTransform_ = StillOn(gameObject(), rectTransform_);
    scale_ = ScaleFor(screen_, reference_, match_);
    if (rectTransform_) {
        // Saved only on the first pass as a root. Later the rectangle holds the canvas's own
        // values, and saving those would lose the layout to give back.
        if (!rectTransform_->drivenByCanvas_)
            ownRect_ = {rectTransform_->anchorMin_, rectTransform_->anchorMax_, rectTransform_->pivot_,
                        rectTransform_->sizeDelta_};
        rectTransform_->drivenByCanvas_ = true;
        rectTransform_->anchorMin_ = rectTransform_->anchorMax_ = {0.5f, 0.5f};
        rectTransform_->pivot_ = {0.5f, 0.5f};
        rectTransform_->sizeDelta_ = size();
        rectTransform_->MarkDirty();
    }
    Transform& t = transform();
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::One();
    auto inverse = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
    t.SetLocalEulerAngles({});
    t.SetRotationZ(0);
    // Dividing by the parent's scale leaves scale_ in the world: 1.5 under a parent of 0.5 becomes
    // a local 3. A flattened parent axis gives 0 instead of infinity.
    t.SetLocalScale({scale_ * inverse(parentScale.x), scale_ * inverse(parentScale.y), 1});
    t.SetPosition({screen_.width * 0.5f, screen_.height * 0.5f, 0});
}

}  // namespace engine
