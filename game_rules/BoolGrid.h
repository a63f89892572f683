#pragma once

#include "game_rules/BoardMask.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Velmora::scripts::GameLogic {

// The occupancy grid of a board or a shape, indexed [x][y] (Width() columns, Height() rows).
// Grids of up to 64 cells also keep their cells in a 64-bit word, updated with every write, so
// the board model can answer fit and line questions with a few word operations. The word can
// be switched off per grid (SetMaskEnabled(false)) to run the plain cell-by-cell algorithms,
// which tests and benchmarks compare against. Every cell access is bounds-checked.
class BoolGrid {
  public:
    BoolGrid() = default;
    BoolGrid(int width, int height);

    // From column arrays (the JSON order); all columns of one length, else std::invalid_argument.
    static BoolGrid FromColumns(const std::vector<std::vector<bool>>& columns);
    std::vector<std::vector<bool>> ToColumns() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Size() const { return cells_.size(); }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    // Checked: a cell off the grid throws std::out_of_range.
    bool At(int x, int y) const { return cells_[CheckedIndex(x, y)] != 0; }
    void Set(int x, int y, bool value);
    // One column's cells, y from 0 (checked column); for scans that walk a column.
    std::span<const std::uint8_t> Column(int x) const;
    // Frees every cell.
    void Clear();

    // The word is kept when the grid has at most 64 cells and it is not switched off.
    bool HasMask() const { return maskEnabled_ && MaskLayout::Eligible(width_, height_); }
    bool MaskEnabled() const { return maskEnabled_; }
    // Switching the word back on rebuilds it from the cells.
    void SetMaskEnabled(bool enabled);
    // Only meaningful while HasMask().
    std::uint64_t Mask() const { return mask_; }
    const MaskLayout& Layout() const { return layout_; }
    // Replaces the whole occupancy by a word of this grid's layout (HasMask() required); only
    // the cells that change are written.
    void AssignMask(std::uint64_t mask);

    // Copies the cells of a grid of the same size (std::invalid_argument otherwise).
    void CopyCellsFrom(const BoolGrid& other);

    // Same size and same cells; whether the word is kept does not matter.
    friend bool operator==(const BoolGrid& a, const BoolGrid& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.cells_ == b.cells_;
    }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y);
    }
    std::size_t CheckedIndex(int x, int y) const;
    std::uint64_t MaskFromCells() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;
    std::uint64_t mask_ = 0;
    MaskLayout layout_{};
    bool maskEnabled_ = true;
};

}  // namespace Velmora::scripts::GameLogic
