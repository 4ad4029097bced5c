#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// How a canvas adapts to the screen: the reference resolution it is laid out for and how much
// it follows the screen's width (0) or height (1). Templates carry it beside the Canvas; it
// hands its values to the canvas on its object whenever they change.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);

    void OnEnable() override { Apply(); }

private:
    void Apply();

    Vector2 reference_{1280, 720};
    float match_ = 0;
};

}  // namespace engine
