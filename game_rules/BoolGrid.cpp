/*
 * Stores a grid of filled and free cells as one byte per cell and, for grids of up to 64 cells,
 * also as a 64-bit word, and keeps the two in agreement. Whole-grid writes may change the word
 * alone and mark the bytes and the filled extent stale; readers of the bytes then call SyncCells
 * first. RebuildMask goes the other way, from bytes to word, so the bytes must be current before
 * it runs.
 */
#include "game_rules/BoolGrid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Velmora::scripts::GameLogic {

// Sizes are checked before the product is taken, since a negative one would turn into a huge
// std::size_t. Zero is accepted and gives a grid without cells.
BoolGrid::BoolGrid(int width, int height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument(
            fmt::format("BoolGrid - negative size:({0}, {1})", width, height));
    }
    width_ = width;
    height_ = height;
    cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    hasMask_ = MaskLayout::Eligible(width, height);
    if (hasMask_) layout_ = MaskLayout::For(width, height);
    maskStride_ = hasMask_ ? layout_.stride : 0;
}

// The first column sets the height, and no columns at all give a 0 by 0 grid. Lengths are compared
// before any cell is read, so columns[x][y] below stays in range.
BoolGrid BoolGrid::FromColumns(const std::vector<std::vector<bool>>& columns) {
    const int width = static_cast<int>(columns.size());
    const int height = columns.empty() ? 0 : static_cast<int>(columns.front().size());
    for (std::size_t x = 0; x < columns.size(); ++x) {
        if (static_cast<int>(columns[x].size()) != height) {
            throw std::invalid_argument(
                fmt::format("BoolGrid - ragged columns. column:{0} length:{1} expected:{2}", x,
                            columns[x].size(), height));
        }
    }
    BoolGrid grid(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (columns[x][y]) grid.Set(x, y, true);
        }
    }
    return grid;
}

std::vector<std::vector<bool>> BoolGrid::ToColumns() const {
    std::vector<std::vector<bool>> columns(static_cast<std::size_t>(width_));
    for (int x = 0; x < width_; ++x) {
        const auto column = Column(x);
        columns[x].assign(column.begin(), column.end());
    }
    return columns;
}

bool operator==(const BoolGrid& a, const BoolGrid& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return false;
    // Equal sizes share one layout, so equal words mean equal cells even while the bytes are
    // stale. If either side lacks the word the bytes decide; they hold only 0 or 1, so comparing
    // the vectors is enough.
    if (a.hasMask_ && b.hasMask_) return a.mask_ == b.mask_;
    if (a.cellsStale_) a.SyncCells();
    if (b.cellsStale_) b.SyncCells();
    return a.cells_ == b.cells_;
}

std::size_t BoolGrid::CheckedIndex(int x, int y) const {
    if (!Contains(x, y)) {
        throw std::out_of_range(
            fmt::format("BoolGrid - index out of range. pos:({0}, {1}) size:({2}, {3})", x, y,
                        width_, height_));
    }
    return Index(x, y);
}

void BoolGrid::ThrowColumnOutOfRange(int x) const {
    throw std::out_of_range(
        fmt::format("BoolGrid - column out of range. column:{0} width:{1}", x, width_));
}

void BoolGrid::ThrowBadMask(std::uint64_t mask) const {
    if (!hasMask_) throw std::logic_error("BoolGrid - AssignMask on a grid without a mask");
    throw std::invalid_argument(fmt::format("BoolGrid - mask {0:#x} has bits off the grid", mask));
}

void BoolGrid::Clear() {
    std::fill(cells_.begin(), cells_.end(), std::uint8_t{0});
    cellsStale_ = false;
    mask_ = 0;
    extent_ = {};
    extentStale_ = false;
}

void BoolGrid::SetMaskEnabled(bool enabled) {
    // Without the word the cells are the only record, so they must be current first.
    if (cellsStale_) SyncCells();
    maskEnabled_ = enabled;
    hasMask_ = enabled && MaskLayout::Eligible(width_, height_);
    maskStride_ = hasMask_ ? layout_.stride : 0;
    RebuildMask();
}

void BoolGrid::RebuildMask() {
    mask_ = 0;
    extent_ = {};
    extentStale_ = false;
    if (!hasMask_) return;
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (cells_[Index(x, y)] != 0) mask_ |= layout_.Bit(x, y);
        }
    }
    extent_ = BoardMask::FilledExtent(mask_, layout_);
}

void BoolGrid::SyncCells() const {
    std::uint8_t* const cells = cells_.data();
    if (layout_.stride == height_) {
        // Bit i is cell i: eight cells per table entry.
        const std::size_t count = cells_.size();
        // A 3 by 9 grid has 27 cells: three table copies fill 24 and the second loop writes the
        // last 3, so no copy runs past the end.
        std::size_t at = 0;
        for (; at + 8 <= count; at += 8) {
            std::memcpy(cells + at, BoardMask::kCellsOfByte[(mask_ >> at) & 0xFF].data(), 8);
        }
        for (; at < count; ++at)
            cells[at] = (mask_ >> at) & 1;
    } else {
        // Stride 8: column x is byte x of the word.
        for (int x = 0; x < width_; ++x) {
            // The bytes are packed by height but the word is not: in a 5 by 5 grid, cell (2, 3) is
            // bit 19 and byte 13.
            std::uint8_t* column = cells + Index(x, 0);
            for (int y = 0; y < height_; ++y)
                column[y] = (mask_ >> (8 * x + y)) & 1;
        }
    }
    cellsStale_ = false;
}

void BoolGrid::CopyCellsFrom(const BoolGrid& other) {
    if (other.width_ != width_ || other.height_ != height_) {
        throw std::invalid_argument(
            fmt::format("BoolGrid - size mismatch. size:({0}, {1}) other:({2}, {3})", width_,
                        height_, other.width_, other.height_));
    }
    if (hasMask_ && other.hasMask_) {
        AssignValidMask(other.mask_);
        return;
    }
    // This grid's own bytes may be stale too, but they are overwritten whole, so only the source
    // needs refreshing.
    if (other.cellsStale_) other.SyncCells();
    std::copy(other.cells_.begin(), other.cells_.end(), cells_.begin());
    cellsStale_ = false;
    RebuildMask();
}

}  // namespace Velmora::scripts::GameLogic
