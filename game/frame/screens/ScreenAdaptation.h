#pragma once

#include "engine/core/Math.h"

namespace zuli {

// How the 1280 x 720 design meets a real screen. With r = 720 / 1280 and a = height / width,
// a screen taller than the design (r < a) stretches the view vertically; a wider one keeps the
// design's height and shows more at the sides.
struct ScreenAdaptation {
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;
    static constexpr float kSpriteUnitSize = 100;  // pixels per world unit

    float width = kReferenceWidth;
    float height = kReferenceHeight;

    static constexpr float ReferenceRatio() { return kReferenceHeight / kReferenceWidth; }
    float ScreenRatio() const { return height / width; }

    // a / r on a taller screen, else 1.
    float AspectRatio() const;
    // The screen's size in world units.
    engine::Vector2 FullScreenPosition() const;
    // The screen against the design, per axis.
    engine::Vector2 ScaleFactor() const;
    // A full-screen picture's rectangle: the design stretched to the screen's shape.
    engine::Vector2 ImageResizerSize() const;
    // The canvas matches the width (0) on a taller screen, else the height (1).
    float CanvasMatch() const;
    // The camera's orthographic half-height: 3.6, stretched on a taller screen.
    float CameraSize() const;
};

}  // namespace zuli
