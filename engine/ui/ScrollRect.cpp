/*
 * Moves a content rectangle against a viewport by writing its anchored position, from drags, a
 * glide or spring, and normalized positions. OnBeginDrag records where pointer and content were,
 * OnDrag places the content from those, and after OnEndDrag LateUpdate glides on at the speed it
 * measured during the drag. CalculateOffset tells both how far the content fails to cover the
 * view. Usable() or content() has to run before content_.get() is read, as they check the
 * reference.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Steps the spring with a rational approximation of e^-x, which stays bounded on a long frame.
// From rest at 0 towards 10 with smoothTime 0.1 and deltaTime 0.02: omega is 20, x 0.4, decay
// about 0.67 and temp -4, so velocity becomes about 53.6 and the result about 0.62.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // SetElasticity allows 0, which would divide by zero in omega.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

// Returns the part of the pull that stays visible, with the sign of overStretch. A pull of 100 in
// a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Drag state, speed and listeners start fresh; the references still name the original's objects
// until OnCloned maps them.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movement_(other.movement_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      deceleration_(other.deceleration_) {}

void ScrollRect::OnCloned(const CloneMap& map) {
    content_.Set(&gameObject(), map.Map(content_.get()));
    viewport_.Set(&gameObject(), map.Map(viewport_.get()));
}

RectTransform* ScrollRect::viewport() const {
    if (!attached()) return viewport_.get();
    if (RectTransform* v = viewport_.Check(gameObject())) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Usable() const { return isActiveAndEnabled() && content() && viewport(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectF r = viewport()->rect();
    return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

// The content's box in the viewport's space. Content smaller than the view counts as the
// view's size, placed by the content's pivot, so a short list rests at its top.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform& view = *viewport();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& corner : content_.get()->GetWorldCorners()) {
        Vector2 local;
        if (!view.WorldToLocal(corner.xy(), local)) return ViewBounds();
        b.min = {std::min(b.min.x, local.x), std::min(b.min.y, local.y)};
        b.max = {std::max(b.max.x, local.x), std::max(b.max.y, local.y)};
    }
    const Bounds v = ViewBounds();
    const Vector2 pivot = content_.get()->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(v.size(), axis) - Axis(b.size(), axis);
        if (excess <= 0) continue;
        const float p = axis == 0 ? pivot.x : pivot.y;
        // With a view 400 high, content 100 high and pivot y 1, the excess is 300: min.y drops by
        // 300 and max.y stays.
        Axis(b.min, axis) -= excess * p;
        Axis(b.max, axis) += excess * (1 - p);
    }
    return b;
}

// Gives the shift that brings the content back over the view after a move by delta, or zero if it
// still covers it. With the view at 0..400 and the content at -600..400 vertically, a delta of -50
// puts the top at 350, so offset.y is 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movement_ == ScrollMovement::Unrestricted) return offset;
    const Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    c.min += delta;
    c.max += delta;
    if (horizontal_) {
        if (c.min.x > v.min.x)
            offset.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x)
            offset.x = v.max.x - c.max.x;
    }
    if (vertical_) {
        // The top end first: a list reads from its top.
        if (c.max.y < v.max.y)
            offset.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y)
            offset.y = v.min.y - c.min.y;
    }
    return offset;
}

// Holds a switched-off axis at its present value during drags, glides and springs;
// SetNormalizedAxis does not go through here and can still move it.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    const Vector2 now = content_.get()->anchoredPosition();
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (p != now) content_.get()->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!Usable()) return;
    if (!viewport()->WorldToLocal(data.worldPosition, pointerStart_)) return;
    contentStart_ = content_.get()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !Usable()) return;
    Vector2 local;
    if (!viewport()->WorldToLocal(data.worldPosition, local)) return;
    // Counted from the start of the drag, not from the last event, so dragging back from beyond an
    // end retraces the same path.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_.get()->anchoredPosition());
    position += offset;
    if (movement_ == ScrollMovement::Elastic) {
        const Vector2 view = ViewBounds().size();
        // The offset has put the content at its end; taking off the damped part leaves it that far
        // beyond. With offset.x -100 and a view 200 wide, it rests about 43 past the end.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { dragging_ = false; }

void ScrollRect::OnEnable() {
    if (content()) previousPosition_ = reportedPosition_ = content_.get()->anchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!Usable()) return;
    const float dt = engine().time().unscaledDeltaTime();
    if (dt <= 0) return;
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content_.get()->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            // Tested before inertia_, so the content springs back even with inertia off.
            if (movement_ == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
                const float from = Axis(position, axis);
                Axis(position, axis) = SmoothDamp(from, from + Axis(offset, axis), speed, elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, half
                // a second keeps about 0.37 of the speed.
                speed *= std::pow(deceleration_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movement_ == ScrollMovement::Clamped) {
            const Vector2 clamp = CalculateOffset(position - content_.get()->anchoredPosition());
            position += clamp;
            // Stopped by an end: the glide ends there.
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    const Vector2 now = content_.get()->anchoredPosition();
    if (dragging_ && inertia_) {
        const Vector2 measured = (now - previousPosition_) / dt;
        // Blending evens out jerky pointer movement: at a dt of 0.02, k is 0.2, so a measured 1000
        // after rest counts as 200 at first. From a dt of 0.1 on, the measured speed is taken
        // whole.
        const float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (measured - velocity_) * k;
    }
    previousPosition_ = now;
    if (now != reportedPosition_) {
        reportedPosition_ = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content() || !viewport()) return {};
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // With the view at 0..400 and the content at -600..400, hidden and past are both 600,
        // giving 1, the top. When nothing is hidden the division is skipped and the result is 0 or
        // 1.
        const float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
        const float past = Axis(v.min, axis) - Axis(c.min, axis);
        Axis(result, axis) = hidden > 0.001f ? past / hidden : (past > 0.001f ? 1.0f : 0.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!content() || !viewport()) return;
    // Slots added this frame must count, so the content is laid out first.
    LayoutGroup::Rebuild(*content_.get());
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    const float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    // Inverts normalizedPosition: value 0.5 with 600 hidden and the view's low edge at 0 wants the
    // content's low edge at -300. The value is not clamped.
    const float wantMin = Axis(v.min, axis) - value * hidden;
    Vector2 position = content_.get()->anchoredPosition();
    Axis(position, axis) += wantMin - Axis(c.min, axis);
    if (position != content_.get()->anchoredPosition()) {
        content_.get()->SetAnchoredPosition(position);
        velocity_ = {};
    }
}

}  // namespace engine
