#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Renderer;
class RectTransform;
class UiMesh;
class UiSpriteSource;
class UiTextDrawer;

// What a graphic is given to draw itself.
struct UiDrawContext {
    Renderer* renderer = nullptr;
    UiSpriteSource* sprites = nullptr;  // null: only images without a sprite path draw
    UiTextDrawer* text = nullptr;       // null: texts draw nothing
    UiMesh* mesh = nullptr;
    Affine2 toScreen;  // the graphic's local space to output pixels
    float alpha = 1;   // of the canvas groups above it
};

// Something the UI draws inside its rectangle, in hierarchy order. Its colour is multiplied by
// a tint (a button's transition) and the alpha of the groups above it. A raycast target is hit
// by pointers wherever its rectangle is, even where it is transparent.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Component(other), color_(other.color_), tint_(other.tint_), raycastTarget_(other.raycastTarget_) {}

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform& rectTransform() const;
    // The colour to draw with under groups of this alpha.
    Color DrawColor(float groupAlpha) const;

    void Awake() override;
    virtual void Draw(UiDrawContext& context) = 0;
    // Asks context's sprite source to make ahead the picture Draw would ask for now.
    virtual void Prepare(UiDrawContext& /*context*/) {}
    // Whether a pointer at this world point hits the graphic.
    virtual bool HitTest(Vector2 world) const;

private:
    mutable RectTransform* rect_ = nullptr;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
