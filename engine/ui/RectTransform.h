#pragma once

#include <array>
#include <cstdint>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Affine2.h"

namespace engine {

// The layout rectangle of a UI object inside its parent's rectangle. UI space is y up; the
// Transform of the object carries the pivot's position (kept in step with anchoredPosition),
// and its scale and rotation, so a popup's scale-in tween scales what is drawn and hit.
//
// Rectangles (RectF) here are y up: x, y is the lower-left corner. World space is the screen
// in output pixels, y up from the lower-left corner (a root canvas puts itself there).
//
// The local rectangle and the world map are cached; a read recomputes them only when this
// rectangle's values, its Transform or an ancestor changed since the last read.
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
    // Local space to world space.
    const Affine2& localToWorld() const;
    Vector2 LocalToWorld(Vector2 local) const { return localToWorld().Apply(local); }
    // False when the rectangle is scaled flat and no world point maps into it.
    bool WorldToLocal(Vector2 world, Vector2& local) const;
    // Corners in UI world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The smallest upright rectangle around the world corners.
    RectF worldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    // The parent's rectangle in the parent's local space (empty when the parent has none).
    RectF ParentRect() const;
    RectTransform* parentRect() const;

    // Brings the cached layout up to date: moves the Transform to where the anchors put the
    // pivot, then the rectangle and the world map. Every read calls it.
    void Refresh() const;
    // Changes each time the rectangle or its world map changes; children compare it to
    // know whether they must follow.
    uint64_t layoutVersion() const {
        Refresh();
        return version_;
    }
    void OnCloned(const CloneMap& map) override;

private:
    friend class Canvas;

    Vector2 ReferencePoint(const RectF& parent) const;
    RectF ComputeRect(const RectF& parent) const;
    void PlacePivot(const RectTransform* parent) const;
    void MarkDirty() { dirty_ = true; }

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    bool drivenByCanvas_ = false;  // a root canvas places itself

    // What the last refresh wrote, to notice when someone else (a tween) moved the Transform.
    mutable Vector2 anchored_{};
    mutable Vector2 written_{};
    mutable Vector2 lastRef_{};
    mutable uint32_t lastParentId_ = 0;
    mutable bool refreshed_ = false;
    mutable uint32_t cachedParentId_ = 0;
    mutable RectTransform* cachedParent_ = nullptr;

    // The cached layout and what it was computed from.
    mutable bool dirty_ = true;
    mutable RectF rect_{};
    mutable Affine2 world_{};
    mutable Affine2 outer_{};  // world map of a parent without a rectangle
    mutable Affine2 local_{};
    mutable const RectTransform* layoutParent_ = nullptr;
    mutable uint64_t parentVersion_ = 0;
    mutable uint64_t version_ = 0;
};

}  // namespace engine
