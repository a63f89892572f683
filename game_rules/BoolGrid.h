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
// Every cell access is bounds-checked.
//
// Grids of up to 64 cells also keep their cells in a 64-bit word, updated with every write, so
// the board model answers fit and line questions with a few word operations, and a look-ahead
// that copies or clears a whole board moves eight bytes. After such a whole-board write the
// byte-per-cell form and the filled extent are brought up to date from the word when next
// needed (Column, FilledExtent); At and the word itself are always current. Those two readers
// may therefore write the grid's caches: a board that has been written is not read from two
// threads at once, which the game never does (everything runs on the main thread, and shared
// template shapes are never written after they are built).
//
// The word can be switched off per grid (SetMaskEnabled(false)) to run the plain cell-by-cell
// algorithms, which tests and benchmarks compare against.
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
    bool At(int x, int y) const {
        const std::size_t index = CheckedIndex(x, y);
        if (hasMask_) return ((mask_ >> layout_.BitIndex(x, y)) & 1) != 0;
        return cells_[index] != 0;
    }
    void Set(int x, int y, bool value) {
        const std::size_t index = CheckedIndex(x, y);
        if (!hasMask_) {
            cells_[index] = value ? 1 : 0;
            return;
        }
        if (!cellsStale_) cells_[index] = value ? 1 : 0;
        SetBit(x, y, value);
    }
    // One column's cells, y from 0 (checked column); for scans that walk a column.
    std::span<const std::uint8_t> Column(int x) const {
        if (x < 0 || x >= width_) ThrowColumnOutOfRange(x);
        if (cellsStale_) SyncCells();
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
    // The extent as last worked out, and whether it is still current; for hot paths that must
    // not write (FilledExtent brings it up to date).
    bool ExtentCurrent() const { return !extentStale_; }
    BoardMask::Extent CachedExtent() const { return extent_; }
    BoardMask::Extent FilledExtent() const {
        if (extentStale_) {
            extent_ = BoardMask::FilledExtent(mask_, layout_);
            extentStale_ = false;
        }
        return extent_;
    }
    // Replaces the whole occupancy by a word of this grid's layout (HasMask() required).
    void AssignMask(std::uint64_t mask) {
        if (!hasMask_ || (mask & ~layout_.valid) != 0) ThrowBadMask(mask);
        AssignValidMask(mask);
    }
    // AssignMask for a word already known to be one of this grid's (HasMask() holds and no
    // bit lies off the grid), as the board's own line clearing makes.
    void AssignValidMask(std::uint64_t mask) {
        // Both other forms follow on demand: look-aheads clear and copy boards far more often
        // than they read them cell by cell or use them as shapes.
        mask_ = mask;
        extentStale_ = true;
        cellsStale_ = true;
    }

    // Copies the cells of a grid of the same size (std::invalid_argument otherwise).
    void CopyCellsFrom(const BoolGrid& other);

    // Same size and same cells; whether the word is kept does not matter.
    friend bool operator==(const BoolGrid& a, const BoolGrid& b);

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y);
    }
    std::size_t CheckedIndex(int x, int y) const;
    [[noreturn]] void ThrowColumnOutOfRange(int x) const;
    [[noreturn]] void ThrowBadMask(std::uint64_t mask) const;
    void SetBit(int x, int y, bool value) {
        const std::uint64_t bit = layout_.Bit(x, y);
        mask_ = value ? (mask_ | bit) : (mask_ & ~bit);
        if (extentStale_) return;
        if (value) {
            extent_.maxX = x > extent_.maxX ? x : extent_.maxX;
            extent_.maxY = y > extent_.maxY ? y : extent_.maxY;
        } else if (x == extent_.maxX || y == extent_.maxY) {
            extentStale_ = true;
        }
    }
    // Writes the byte-per-cell form from the word.
    void SyncCells() const;
    // Re-derives the word and extent from the (current) cells.
    void RebuildMask();

    int width_ = 0;
    int height_ = 0;
    // Byte per cell; behind the word while cellsStale_.
    mutable std::vector<std::uint8_t> cells_;
    mutable bool cellsStale_ = false;
    std::uint64_t mask_ = 0;
    // Behind the word while extentStale_.
    mutable BoardMask::Extent extent_{};
    mutable bool extentStale_ = false;
    MaskLayout layout_{};
    bool maskEnabled_ = true;
    // maskEnabled_ and a size of at most 64 cells.
    bool hasMask_ = true;
    int maskStride_ = 8;
};

}  // namespace Velmora::scripts::GameLogic
