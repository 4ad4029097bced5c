#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/OwnComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class CloneMap;

enum class ScrollMovement : uint8_t {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // it may be pulled past an end and springs back
    Clamped,       // it stops at the ends
};

// A view that scrolls its content (a child of the viewport) by dragging, glides on after a
// release and slows down (inertia), and keeps the content covering the viewport at the ends.
// Runs on unscaled time, so lists scroll in pause.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return attached() ? content_.Check(gameObject()) : content_.get(); }
    void SetContent(RectTransform* c) { content_.Set(attached() ? &gameObject() : nullptr, c); }
    // The visible area; its own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_.Set(attached() ? &gameObject() : nullptr, v); }

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    ScrollMovement movementType() const { return movement_; }
    void SetMovementType(ScrollMovement m) { movement_ = m; }
    // Seconds the content takes, roughly, to spring back from past an end.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e > 0 ? e : 0; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // Share of the speed kept after one second of gliding.
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = Mathf::Clamp01(r); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 at the left (bottom) end, 1 at the right (top) end of the scroll range.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

    // Called with the normalized position whenever the content moved in a frame.
    UiEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

    // A pull of overStretch past an end moves the content less and less, never a whole view.
    static float RubberDelta(float overStretch, float viewSize);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };

    bool Usable() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedAxis(int axis, float value);

    // Refreshed by Usable() once per use, then read through content_.get().
    mutable UiRef<RectTransform> content_;
    mutable UiRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;

    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 previousPosition_{};
    Vector2 reportedPosition_{};
};

// Moves current towards target as a critically damped spring, about smoothTime seconds to get
// there; velocity carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
