#pragma once

#include <array>
#include <cstdint>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// The layout rectangle of a UI object inside its parent's rectangle. UI space is y up; the
// Transform of the object carries the pivot's position (kept in step with anchoredPosition),
// and its scale and rotation, so a popup's scale-in tween scales what is drawn and hit.
//
// Rectangles (RectF) here are y up: x, y is the lower-left corner.
class RectTransform : public Component {
public:
    enum class Axis : uint8_t { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Sets sizeDelta so the rectangle is size wide (or high) under the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors and size together: stretched to fill the parent with these margins (0: flush).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in this object's local space, relative to its pivot.
    RectF rect() const;
    Vector2 size() const;
    // Corners in UI world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The smallest upright rectangle around the world corners.
    RectF worldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    // The parent's rectangle in the parent's local space (empty when the parent has none).
    RectF ParentRect() const;
    RectTransform* parentRect() const;

    // Moves the Transform to where the anchors put the pivot. Reading values calls it; the UI
    // pass calls it top-down every frame so children follow a resized parent.
    void Refresh() const;
    void OnCloned(const CloneMap& map) override;

private:
    friend class Canvas;

    Vector2 ReferencePoint(const RectF& parent) const;
    void RefreshChain() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    bool drivenByCanvas_ = false;  // a root canvas places itself

    // What the last Refresh wrote, to notice when someone else (a tween) moved the Transform.
    mutable Vector2 anchored_{};
    mutable Vector2 written_{};
    mutable Vector2 lastRef_{};
    mutable uint32_t lastParentId_ = 0;
    mutable bool refreshed_ = false;
    mutable uint32_t cachedParentId_ = 0;
    mutable RectTransform* cachedParent_ = nullptr;
};

}  // namespace engine
