#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Components that fit the 1280 x 720 design to the screen; each acts once when its object is
// created, except UIScaleHeightRect, which follows its rectangle.
namespace zuli {

// Stretches its rectangle from 1280 x 720 to the screen's shape, plus the offsets.
class ImageResizer : public engine::Component {
public:
    float offsetWidth = 0;
    float offsetHeight = 0;
    void Awake() override;
};

// Draws its sprite over the whole screen in world units, plus the offsets.
class SpriteResizer : public engine::Component {
public:
    float offsetWidth = 0;
    float offsetHeight = 0;
    void Awake() override;
};

// Its canvas scaler matches the width on a taller screen, else the height.
class CanvasResizer : public engine::Component {
public:
    void Awake() override;
};

// Its rectangle takes the size of the root canvas above it.
class CanvasAsync : public engine::Component {
public:
    void Awake() override;
};

// The camera shows the design's height, stretched on a taller screen.
class FixedCameraSize : public engine::Component {
public:
    void Awake() override;
};

// Shrinks its contents while its rectangle is lower than the target height.
class UIScaleHeightRect : public engine::Component {
public:
    float _tagetHeight = 400;
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    float lastHeight_ = -1;
};

// Scales its picture with the screen against the design.
class UI_Reward : public engine::Component {
public:
    void Awake() override;
};

}  // namespace zuli
