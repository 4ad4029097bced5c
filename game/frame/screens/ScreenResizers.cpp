/*
 * Recomputes sizes, scales and the camera's view from the current screen dimensions.
 * ScreenSizeFollower keeps the width and height it last acted on and calls the subclass's Apply
 * from Awake and LateUpdate. CanvasAsync copies a canvas size there, while its siblings ask a
 * ScreenAdaptation built anew from the present size.
 */
#include "game/frame/screens/ScreenResizers.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/screens/ScreenAdaptation.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {

namespace {

ScreenAdaptation AdaptationOf(const engine::Engine& e) {
    return {static_cast<float>(e.screen().width), static_cast<float>(e.screen().height)};
}

}  // namespace

void ScreenSizeFollower::Awake() {
    const engine::Screen& screen = engine().screen();
    // Stored before Apply, so the first LateUpdate finds the size unchanged and does not apply it
    // again.
    width_ = screen.width;
    height_ = screen.height;
    Apply();
}

void ScreenSizeFollower::LateUpdate() {
    const engine::Screen& screen = engine().screen();
    if (screen.width == width_ && screen.height == height_) return;
    width_ = screen.width;
    height_ = screen.height;
    Apply();
}

void ImageResizer::Apply() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 size = AdaptationOf(engine()).ImageResizerSize();
    rect->SetSizeDelta({size.x + offsetWidth, size.y + offsetHeight});
}

void SpriteResizer::Apply() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    const engine::Vector2 full = AdaptationOf(engine()).FullScreenPosition();
    sprite->size = {full.x + offsetWidth, full.y + offsetHeight};
}

void CanvasResizer::Apply() {
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(AdaptationOf(engine()).CanvasMatch());
}

void CanvasAsync::Apply() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The search starts at the parent and passes over nested canvases; with no root canvas above,
    // the rectangle keeps its size.
    for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
        auto* canvas = t->gameObject().GetComponent<engine::Canvas>();
        if (canvas && canvas->isRootCanvas()) {
            rect->SetSizeDelta(canvas->size());
            return;
        }
    }
}

void FixedCameraSize::Apply() {
    if (engine::RenderSystem* render = engine().render())
        render->camera().SetOrthographicSize(AdaptationOf(engine()).CameraSize());
}

void UIScaleHeightRect::Apply() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float h = rect->size().y;
    // Starting at -1, lastHeight_ differs from a real height, so the first call sets the scale.
    if (h == lastHeight_) return;
    lastHeight_ = h;
    // With a target of 400, a height of 300 gives 0.75; 400 or more gives 1, so contents are never
    // enlarged.
    const float s = h < _tagetHeight ? h / _tagetHeight : 1.0f;
    transform().SetLocalScale({s, s, 1});
}

void UI_Reward::Awake() {
    const UIMainRoot* root = UIMainRoot::Instance();
    const engine::Vector2 factor = root ? root->ScaleFactor() : AdaptationOf(engine()).ScaleFactor();
    engine::Vector3 scale = transform().localScale();
    // Multiplies the scale already set, so a second run would compound it: 2 with a factor of 1.5
    // becomes 3, then 4.5.
    transform().SetLocalScale({scale.x * factor.x, scale.y * factor.y, scale.z});
}

}  // namespace zuli
