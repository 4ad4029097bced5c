#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class RectTransform;

// A screen-space overlay: the root of a UI tree, scaled so its reference resolution fits the
// screen. UI world space is screen pixels, y up, origin at the lower-left corner; the canvas
// places itself at the screen's centre with a uniform scale. Canvases draw in sortOrder,
// higher on top; equal orders keep the order they were enabled in. A canvas inside another
// one is part of that tree and draws in its hierarchy order, unless it overrides sorting:
// then it is drawn (and hit) as a layer of its own at its sortOrder, as popups with depths are.
class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1280, 720};

    Canvas() = default;
    Canvas(const Canvas& other);

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    // Drawn and hit as a layer of its own: a root canvas, or a nested one overriding sorting.
    bool isLayer() const { return overrideSorting_ || isRootCanvas(); }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) {
        reference_ = r;
        Layout();
    }
    // 0 matches the width, 1 the height, between the two blends them (in log scale, so a screen
    // twice as wide and half as high keeps scale 1 at 0.5).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) {
        match_ = Mathf::Clamp01(m);
        Layout();
    }

    // The screen this canvas covers, in output pixels; lays it out at once. Until it is set
    // (the UI pass sets the renderer's output size every frame) the canvas follows the
    // engine's screen size.
    void SetScreenSize(PixelSize size);
    PixelSize screenSize() const { return screen_; }
    float scaleFactor() const { return scale_; }
    // Size of the canvas in reference units (the screen divided by the scale).
    Vector2 size() const;

    static float ScaleFor(PixelSize screen, Vector2 reference, float match);

    // Screen pixels (origin top-left, y down, as the renderer and the pointer use them) to UI
    // world space (y up from the lower-left corner) and back.
    Vector2 ScreenToWorld(Vector2 pixel) const { return {pixel.x, screen_.height - pixel.y}; }
    Vector2 WorldToScreen(Vector2 world) const { return {world.x, screen_.height - world.y}; }
    // Screen pixels to canvas space (reference units, origin at the canvas centre, y up).
    Vector2 ScreenToCanvas(Vector2 pixel) const;
    Vector2 CanvasToScreen(Vector2 point) const;

    // A root canvas has no canvas above it; nested ones are part of their root's tree.
    bool isRootCanvas() const;
    uint64_t enableSerial() const { return enableSerial_; }

    // Enabled canvases of every engine, in the order they were enabled.
    static const std::vector<Canvas*>& Live();
    // The enabled layers of one engine (root canvases and nested ones overriding sorting) in
    // drawing order: sortOrder, then enabling order.
    static void LayersInDrawOrder(const Engine& engine, std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Places the canvas for the current screen size (called by SetScreenSize and the UI pass).
    void Layout();

private:
    // The rectangle's own layout, kept while a root canvas places it.
    struct OwnRect {
        Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta{100, 100};
    };

    RectTransform* rectTransform_ = nullptr;
    OwnRect ownRect_;
    Vector2 reference_ = kReferenceResolution;
    PixelSize screen_{1280, 720};
    float match_ = 0;
    float scale_ = 1;
    int sortOrder_ = 0;
    uint64_t enableSerial_ = 0;
    bool followsEngineScreen_ = true;
    bool overrideSorting_ = false;
};

}  // namespace engine
