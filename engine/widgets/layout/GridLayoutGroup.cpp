/*
 * Works out a grid's columns and rows, the sizes it asks for and the place of each child.
 * GridShape turns the constraint and the current rectangle into a shape, which both the height
 * calculation and PlaceChildren use. Width requests do not read the rectangle but height requests
 * do, so the width has to be settled before the height is asked for.
 */
#include "engine/widgets/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Axis = RectTransform::Axis;

// Division rounded up, for a not negative and b above 0: 10 children in lines of 4 give 13 / 4 = 3
// lines.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Length of a run of cells with spacing only between them: 8 cells of 113 with spacing 4 take 904
// + 28 = 932. No cells take 0, not a negative spacing.
float Span(int cells, float cell, float spacing) {
    return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing
                     : 0.0f;
}

}  // namespace

// At least 1, because the count is used as a divisor.
void GridLayoutGroup::SetConstraintCount(int count) {
    SetField(constraintCount_, std::max(count, 1));
}

int GridLayoutGroup::CellsThatFit(float length, float cell, float spacing) {
    const float pitch = cell + spacing;
    // A zero pitch would fit endlessly many; one line holds them all then.
    if (pitch <= 0) return 1 << 30;
    // The last cell needs no spacing after it, so one spacing is added to the length: 932 with
    // pitch 117 gives 936 / 117 = 8, where 932 / 117 would round down to 7. The 0.001 keeps a
    // rounding error from losing a cell that fits exactly. A group too small for one cell still
    // gets 1, which keeps later divisions valid.
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / pitch)));
}

GridLayoutGroup::Shape GridLayoutGroup::GridShape(int n) const {
    const Vector2 size = Transform().Size();
    Shape shape;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            shape.columns = constraintCount_;
            shape.rows = std::max(1, CeilDiv(n, shape.columns));
            break;
        case Constraint::FixedRowCount:
            shape.rows = constraintCount_;
            shape.columns = std::max(1, CeilDiv(n, shape.rows));
            break;
        case Constraint::Flexible:
            shape.columns =
                CellsThatFit(size.x - Padding().left - Padding().right, cellSize_.x, spacing_.x);
            shape.rows =
                CellsThatFit(size.y - Padding().top - Padding().bottom, cellSize_.y, spacing_.y);
            break;
    }
    return shape;
}

AxisSizes GridLayoutGroup::CalculateSizes(Axis axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    if (axis == Axis::Horizontal) {
        const float padding = Padding().left + Padding().right;
        int minColumns = 1, preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = std::max(1, CeilDiv(n, constraintCount_));
        } else {
            // With no fixed count the preferred width aims at a roughly square grid: 10 children
            // ask for 4 columns. The minimum stays at a single column.
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(n))));
        }
        return {padding + Span(minColumns, cellSize_.x, spacing_.x),
                padding + Span(preferredColumns, cellSize_.x, spacing_.x), 0};
    }
    // The height follows from the columns the current width gives.
    int columns = GridShape(n).columns;
    if (constraint_ == Constraint::FixedRowCount)
        columns = std::max(1, CeilDiv(n, constraintCount_));
    const int rows = constraint_ == Constraint::FixedRowCount ? constraintCount_
                                                              : std::max(1, CeilDiv(n, columns));
    const float height = Padding().top + Padding().bottom + Span(rows, cellSize_.y, spacing_.y);
    return {height, height, 0};
}

void GridLayoutGroup::PlaceChildren() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // Without children perLine would be 0 and the division below would fail.
    if (n == 0) return;
    const Shape shape = GridShape(n);
    const bool byRows = startAxis_ == StartAxis::Horizontal;
    // Capping at n makes the alignment count only cells in use: 3 children in a shape of 8 columns
    // form a grid 3 wide, which can then be centred as such.
    const int perLine = std::min(byRows ? shape.columns : shape.rows, n);
    const int lines = CeilDiv(n, perLine);
    const int columns = byRows ? perLine : std::min(shape.columns, lines);
    const int rows = byRows ? std::min(shape.rows, lines) : perLine;

    const Vector2 size = Transform().Size();
    const float insideX = size.x - Padding().left - Padding().right;
    const float insideY = size.y - Padding().top - Padding().bottom;
    // The room left beside the grid is shared out by the alignment: 1000 inside and a grid of 932
    // leave 68, so centring starts 34 after the left padding. A grid wider than the inside gives a
    // negative offset unless aligned left.
    const float startX =
        Padding().left + (insideX - Span(columns, cellSize_.x, spacing_.x)) *
                             layout::AlignmentFraction(ChildAlignment(), Axis::Horizontal);
    const float startY =
        Padding().top + (insideY - Span(rows, cellSize_.y, spacing_.y)) *
                            layout::AlignmentFraction(ChildAlignment(), Axis::Vertical);
    const bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    const bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // With rows of 8, child 10 gets column 2, row 1. Starting from the right mirrors the
        // column to 8 - 1 - 2 = 5, which lies 5 * 117 = 585 from startX. Mirroring changes only
        // the cell, not the fill order.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        layout::SetChildAlongAxis(child, Axis::Horizontal,
                                  startX + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                                  cellSize_.x);
        layout::SetChildAlongAxis(child, Axis::Vertical,
                                  startY + static_cast<float>(row) * (cellSize_.y + spacing_.y),
                                  cellSize_.y);
    }
}

}  // namespace engine
