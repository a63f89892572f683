#pragma once

#include "game_rules/BoardMask.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    void Set(int x, int y, bool value) {
        cells_[CheckedIndex(x, y)] = value ? 1 : 0;
        if (hasMask_) SetBit(x, y, value);
    }
    // One column's cells, y from 0 (checked column); for scans that walk a column.
    std::span<const std::uint8_t> Column(int x) const {
        if (x < 0 || x >= width_) ThrowColumnOutOfRange(x);
        return std::span<const std::uint8_t>(cells_.data() + Index(x, 0),
                                             static_cast<std::size_t>(height_));
    }
    // Frees every cell.
    void Clear();

    // The word is kept when the grid has at most 64 cells and it is not switched off.
    bool HasMask() const { return hasMask_; }
    // The word's stride while HasMask(), else 0.
    int MaskStride() const { return maskStride_; }
    bool MaskEnabled() const { return maskEnabled_; }
    // Switching the word back on rebuilds it from the cells.
    void SetMaskEnabled(bool enabled);
    // Only meaningful while HasMask().
    std::uint64_t Mask() const { return mask_; }
    const MaskLayout& Layout() const { return layout_; }
    // Highest filled column and row (-1 when none); only meaningful while HasMask().
    BoardMask::Extent FilledExtent() const { return extent_; }
    // Replaces the whole occupancy by a word of this grid's layout (HasMask() required); only
    // the cells that change are written.
    void AssignMask(std::uint64_t mask) {
        if (!hasMask_ || (mask & ~layout_.valid) != 0) ThrowBadMask(mask);
        AssignValidMask(mask);
    }
    // AssignMask for a word already known to be one of this grid's (HasMask() holds and no
    // bit lies off the grid), as the board's own line clearing makes.
    void AssignValidMask(std::uint64_t mask) {
        if (cells_.size() == 64) {
            // A 64-cell grid has bit i as cell i: eight cells at a time, always all of them, so
            // the write takes no branch that depends on the board. The cell pointer is read
            // once; byte stores could alias the vector's own members.
            std::uint8_t* const cells = cells_.data();
            for (int at = 0; at < 64; at += 8) {
                std::memcpy(cells + at, BoardMask::kCellsOfByte[(mask >> at) & 0xFF].data(), 8);
            }
        } else {
            const std::uint64_t changed = mask_ ^ mask;
            if (changed == 0) return;
            if ((changed & (changed - 1)) == 0) {
                const int bit = std::countr_zero(changed);
                cells_[IndexOfBit(bit)] = (mask >> bit) & 1;
            } else {
                WriteCellsFromMaskAnyLayout(mask);
            }
        }
        mask_ = mask;
        extent_ = BoardMask::FilledExtent(mask_, layout_);
    }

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
    [[noreturn]] void ThrowColumnOutOfRange(int x) const;
    void SetBit(int x, int y, bool value) {
        const std::uint64_t bit = layout_.Bit(x, y);
        if (value) {
            mask_ |= bit;
            extent_.maxX = x > extent_.maxX ? x : extent_.maxX;
            extent_.maxY = y > extent_.maxY ? y : extent_.maxY;
        } else {
            mask_ &= ~bit;
            if (x == extent_.maxX || y == extent_.maxY)
                extent_ = BoardMask::FilledExtent(mask_, layout_);
        }
    }
    void WriteCellsFromMaskAnyLayout(std::uint64_t mask);
    [[noreturn]] void ThrowBadMask(std::uint64_t mask) const;
    // Re-derives the word and extent from the cells.
    void RebuildMask();
    // The cell index of a bit: the bit itself when columns are Height bits apart.
    std::size_t IndexOfBit(int bit) const {
        if (layout_.stride == height_) return static_cast<std::size_t>(bit);
        return Index(bit >> 3, bit & 7);  // stride 8
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;
    std::uint64_t mask_ = 0;
    BoardMask::Extent extent_{};
    MaskLayout layout_{};
    bool maskEnabled_ = true;
    // maskEnabled_ and a size of at most 64 cells.
    bool hasMask_ = true;
    int maskStride_ = 8;
};

}  // namespace Velmora::scripts::GameLogic
