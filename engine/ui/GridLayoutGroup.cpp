/*
 * Lays children out in equal cells. GridSize settles the columns and rows, Preferred turns them
 * into the size the grid wants, and ArrangeChildren aligns the block of used cells and places each
 * child. In the flexible mode the count comes from the rectangle's current size, so the preferred
 * size depends on it too.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::GridSize(const RectTransform& self, int count, int& columns, int& rows) const {
    // No children counts as one, so both results are at least 1 and can serve as divisors.
    const int n = std::max(count, 1);
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            // constraintCount_ must be at least 1, since it is the divisor: 7 children in 3
            // columns need 3 rows.
            columns = constraintCount_;
            rows = ceilDiv(n, columns);
            return;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            columns = ceilDiv(n, rows);
            return;
        case Constraint::Flexible: {
            const LayoutPadding& p = padding();
            const RectF r = self.rect();
            if (startAxis_ == Axis::Horizontal) {
                // A row has one gap fewer than cells, so one spacing is added before dividing.
                // Width 320, padding 10 on both sides, cells of 90 and spacing 10 give 310 / 100,
                // so 3 columns.
                const float inner = r.w - p.left - p.right + spacing_.x;
                const float step = cellSize_.x + spacing_.x;
                // The small addend keeps an exact fit from losing a column to rounding. The clamp
                // leaves one column in a rectangle that is too narrow, and a step of 0 or less
                // puts all children in one row.
                columns = std::clamp(step > 0 ? static_cast<int>(std::floor(inner / step + 1e-4f)) : n, 1, n);
                rows = ceilDiv(n, columns);
            } else {
                const float inner = r.h - p.top - p.bottom + spacing_.y;
                const float step = cellSize_.y + spacing_.y;
                rows = std::clamp(step > 0 ? static_cast<int>(std::floor(inner / step + 1e-4f)) : n, 1, n);
                columns = ceilDiv(n, rows);
            }
            return;
        }
    }
}

Vector2 GridLayoutGroup::Preferred(const RectTransform& self, const std::vector<RectTransform*>& children) {
    int columns = 1, rows = 1;
    GridSize(self, static_cast<int>(children.size()), columns, rows);
    // An empty grid wants only its padding, not the single cell GridSize reports.
    if (children.empty()) rows = columns = 0;
    const LayoutPadding& p = padding();
    const float w = columns * cellSize_.x + std::max(0, columns - 1) * spacing_.x;
    const float h = rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
    return {w + p.left + p.right, h + p.top + p.bottom};
}

void GridLayoutGroup::ArrangeChildren(const RectTransform& self, const std::vector<RectTransform*>& children) {
    int columns = 1, rows = 1;
    const int n = static_cast<int>(children.size());
    GridSize(self, n, columns, rows);
    // The cells in use: a single short row is as wide as its children.
    const int usedColumns = startAxis_ == Axis::Horizontal ? std::min(columns, n) : columns;
    const int usedRows = startAxis_ == Axis::Vertical ? std::min(rows, n) : rows;
    const LayoutPadding& p = padding();
    const RectF r = self.rect();
    const float blockW = usedColumns * cellSize_.x + std::max(0, usedColumns - 1) * spacing_.x;
    const float blockH = usedRows * cellSize_.y + std::max(0, usedRows - 1) * spacing_.y;
    const Vector2 align = AlignmentFactors();
    // The alignment factor shares out the free space: width 320, padding 10 on both sides and a
    // block of 290 leave 10, so a factor of 0.5 starts at 15.
    const float x0 = p.left + (r.w - p.left - p.right - blockW) * align.x;
    const float y0 = p.top + (r.h - p.top - p.bottom - blockH) * align.y;
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled row by row, child 5 lands in column 2, row 1; with 3 rows filled
        // column by column, in column 1, row 2.
        const int col = startAxis_ == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis_ == Axis::Horizontal ? i / columns : i % rows;
        Place(self, *children[static_cast<size_t>(i)], x0 + col * (cellSize_.x + spacing_.x),
              y0 + row * (cellSize_.y + spacing_.y), cellSize_.x, cellSize_.y);
    }
}

}  // namespace engine
