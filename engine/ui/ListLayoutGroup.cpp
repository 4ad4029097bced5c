/*
 * Lines children up in one row or column, separated by spacing. ArrangeChildren uses Preferred to
 * learn how long the block is, then walks a cursor along it.
 */
#include "engine/ui/ListLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 ListLayoutGroup::Preferred(const RectTransform& /*self*/, const std::vector<RectTransform*>& children) {
    float along = 0, across = 0;
    for (const RectTransform* c : children) {
        const Vector2 s = c->size();
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    // Three rows of 30 with spacing 5 and padding of 10 above and below need 90 + 10 + 20 = 120.
    // The check also keeps size() - 1 from wrapping round when there are no children.
    if (children.size() > 1) along += spacing_ * static_cast<float>(children.size() - 1);
    const LayoutPadding& p = padding();
    return vertical_ ? Vector2{across + p.left + p.right, along + p.top + p.bottom}
                     : Vector2{along + p.left + p.right, across + p.top + p.bottom};
}

void ListLayoutGroup::ArrangeChildren(const RectTransform& self, const std::vector<RectTransform*>& children) {
    const LayoutPadding& p = padding();
    const RectF r = self.rect();
    const float innerW = r.w - p.left - p.right, innerH = r.h - p.top - p.bottom;
    const Vector2 total = Preferred(self, children);
    const Vector2 align = AlignmentFactors();
    // The block of children is placed inside the padding by the alignment.
    float cursor = vertical_ ? p.top + std::max(0.0f, innerH - (total.y - p.top - p.bottom)) * align.y
                             : p.left + std::max(0.0f, innerW - (total.x - p.left - p.right)) * align.x;
    for (RectTransform* c : children) {
        Vector2 s = c->size();
        // A stretched child leaves no spare room across, so the alignment below has no effect on
        // it.
        if (controlChildSize_) (vertical_ ? s.x : s.y) = vertical_ ? innerW : innerH;
        if (vertical_) {
            const float x = p.left + (innerW - s.x) * align.x;
            Place(self, *c, x, cursor, controlChildSize_ ? s.x : -1, -1);
            cursor += s.y + spacing_;
        } else {
            const float y = p.top + (innerH - s.y) * align.y;
            Place(self, *c, cursor, y, -1, controlChildSize_ ? s.y : -1);
            cursor += s.x + spacing_;
        }
    }
}

}  // namespace engine
