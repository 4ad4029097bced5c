/*
 * Derives view, picture, canvas and camera sizes from the screen's height-to-width ratio against
 * the design's. Width and height must be above zero, since both end up as divisors.
 */
#include "game/frame/screens/ScreenAdaptation.h"

namespace zuli {

float ScreenAdaptation::AspectRatio() const {
    const float r = ReferenceRatio();
    const float a = ScreenRatio();
    return r < a ? a / r : 1.0f;
}

// On 1280 x 960, r = 0.5625 and a = 0.75, so the height is 720 * 4 / 3 = 960 pixels and the result
// 12.8 x 9.6.
engine::Vector2 ScreenAdaptation::FullScreenPosition() const {
    const float r = ReferenceRatio();
    const float a = ScreenRatio();
    const float heightPixels = r < a ? a / r * kReferenceHeight : kReferenceHeight;
    return {kReferenceWidth / kSpriteUnitSize, heightPixels / kSpriteUnitSize};
}

engine::Vector2 ScreenAdaptation::ScaleFactor() const {
    return {width / kReferenceWidth, height / kReferenceHeight};
}

engine::Vector2 ScreenAdaptation::ImageResizerSize() const {
    const float r = ReferenceRatio();
    const float a = ScreenRatio();
    engine::Vector2 size{kReferenceWidth, kReferenceHeight};
    if (r < a) size.y = kReferenceHeight * a / r;
    // On 1600 x 720, a = 0.45 and x becomes 1280 * 1.25 = 1600.
    if (r > a) size.x = kReferenceWidth * r / a;
    return size;
}

float ScreenAdaptation::CanvasMatch() const { return ScreenRatio() > ReferenceRatio() ? 0.0f : 1.0f; }

float ScreenAdaptation::CameraSize() const {
    const float base = kReferenceHeight * 0.5f / kSpriteUnitSize;
    const float r = ReferenceRatio();
    const float a = ScreenRatio();
    return a > r ? base * a / r : base;
}

}  // namespace zuli
