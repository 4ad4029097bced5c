#pragma once

#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filling rows from the upper-left corner (or columns, with
// startAxis Vertical). The number of columns follows the container's width unless fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis : uint8_t { Horizontal, Vertical };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = {std::max(0.0f, s.x), std::max(0.0f, s.y)}; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    // Columns and rows for count children in the container as it is now.
    void GridSize(const RectTransform& self, int count, int& columns, int& rows) const;

protected:
    void ArrangeChildren(const RectTransform& self, const std::vector<RectTransform*>& children) override;
    Vector2 Preferred(const RectTransform& self, const std::vector<RectTransform*>& children) override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
