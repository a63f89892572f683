#pragma once

#include "engine/math/Vector2.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, sized CellSize and Spacing apart, in attachment order.
// The first child takes the StartCorner's cell; the next ones fill along StartAxis (a row,
// or a column) before starting the next. The constraint fixes the number of columns or of
// rows (ConstraintCount, at least 1), or leaves both to what fits in the group (Flexible).
// The child alignment places the whole grid inside the padding. The board: cell 113,
// spacing 4 (pitch 117), eight columns from the upper left, filled row by row from the top.
class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetField(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetField(spacing_, spacing); }
    Corner StartCorner() const { return corner_; }
    void SetStartCorner(Corner corner) { SetField(corner_, corner); }
    StartAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis axis) { SetField(startAxis_, axis); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetField(constraint_, constraint); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);

    AxisSizes CalculateSizes(RectTransform::Axis axis) const override;

  protected:
    void PlaceChildren() override;

  private:
    struct Shape {
        int columns = 1;
        int rows = 1;
    };
    // Columns and rows for n children in the group's current rectangle.
    Shape GridShape(int n) const;
    // How many cells of pitch fit in length (at least 1).
    static int CellsThatFit(float length, float cell, float spacing);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner corner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
