#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTextDrawer.h"

namespace engine {

class RectTransform;

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object: lists and grids of slots that grow and shrink as
// slots are shown and hidden. Children are set to hang from the container's top-left corner
// and placed there by their anchored position. It arranges every frame (LateUpdate); Rebuild
// does it at once for a whole subtree, inner containers first.
class LayoutGroup : public Component {
public:
    const LayoutPadding& padding() const { return padding_; }
    void SetPadding(LayoutPadding p) { padding_ = p; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    // Places the children now.
    void Arrange();
    // The size the container needs for its children (for ContentSizeFitter).
    Vector2 PreferredSize();

    void LateUpdate() override { Arrange(); }

    // Content size fitters and layout groups of root and everything below it, innermost first.
    static void Rebuild(RectTransform& root);

protected:
    // Children in order; the container's own rectangle.
    virtual void ArrangeChildren(const RectTransform& self, const std::vector<RectTransform*>& children) = 0;
    virtual Vector2 Preferred(const RectTransform& self, const std::vector<RectTransform*>& children) = 0;

    // Puts child's top-left corner at (x, y) from the container's top-left corner (y down),
    // sized w x h (a negative size keeps the child's own).
    static void Place(const RectTransform& self, RectTransform& child, float x, float y, float w, float h);
    // 0, 0.5 or 1 along each axis for the alignment (y from the top).
    Vector2 AlignmentFactors() const;

private:
    void Collect();

    LayoutPadding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
};

}  // namespace engine
