#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one after another, top to bottom (vertical) or left to right, each keeping its
// own size, spacing between them; with controlChildSize the children are stretched across the
// container (full width for a vertical list, full height for a horizontal one).
class ListLayoutGroup : public LayoutGroup {
public:
    explicit ListLayoutGroup(bool vertical = true) : vertical_(vertical) {}

    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool controlChildSize() const { return controlChildSize_; }
    void SetControlChildSize(bool v) { controlChildSize_ = v; }

protected:
    void ArrangeChildren(const RectTransform& self, const std::vector<RectTransform*>& children) override;
    Vector2 Preferred(const RectTransform& self, const std::vector<RectTransform*>& children) override;

private:
    bool vertical_;
    float spacing_ = 0;
    bool controlChildSize_ = false;
};

class VerticalLayoutGroup : public ListLayoutGroup {
public:
    VerticalLayoutGroup() : ListLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public ListLayoutGroup {
public:
    HorizontalLayoutGroup() : ListLayoutGroup(false) {}
};

}  // namespace engine
