#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Components that fit the 1280 x 720 design to the screen. Each acts when its object is
// created and again whenever the screen's size changes (a desktop window resized; a phone
// keeps its size), except UIScaleHeightRect, which follows its rectangle.
namespace zuli {

// Applies itself when created and after every change of the screen's size.
class ScreenSizeFollower : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

protected:
    virtual void Apply() = 0;

private:
    int width_ = -1, height_ = -1;
};

// Stretches its rectangle from 1280 x 720 to the screen's shape, plus the offsets.
class ImageResizer : public ScreenSizeFollower {
public:
    float offsetWidth = 0;
    float offsetHeight = 0;

protected:
    void Apply() override;
};

// Draws its sprite over the whole screen in world units, plus the offsets.
class SpriteResizer : public ScreenSizeFollower {
public:
    float offsetWidth = 0;
    float offsetHeight = 0;

protected:
    void Apply() override;
};

// Its canvas scaler matches the width on a taller screen, else the height.
class CanvasResizer : public ScreenSizeFollower {
protected:
    void Apply() override;
};

// Its rectangle takes the size of the root canvas above it.
class CanvasAsync : public ScreenSizeFollower {
protected:
    void Apply() override;
};

// The camera shows the design's height, stretched on a taller screen.
class FixedCameraSize : public ScreenSizeFollower {
protected:
    void Apply() override;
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
