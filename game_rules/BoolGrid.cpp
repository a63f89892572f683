#include "game_rules/BoolGrid.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Velmora::scripts::GameLogic {

BoolGrid::BoolGrid(int width, int height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument(
            fmt::format("BoolGrid - negative size:({0}, {1})", width, height));
    }
    width_ = width;
    height_ = height;
    cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    if (MaskLayout::Eligible(width, height)) layout_ = MaskLayout::For(width, height);
}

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
        columns[x].reserve(static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y)
            columns[x].push_back(cells_[Index(x, y)] != 0);
    }
    return columns;
}

std::size_t BoolGrid::CheckedIndex(int x, int y) const {
    if (!Contains(x, y)) {
        throw std::out_of_range(
            fmt::format("BoolGrid - index out of range. pos:({0}, {1}) size:({2}, {3})", x, y,
                        width_, height_));
    }
    return Index(x, y);
}

std::span<const std::uint8_t> BoolGrid::Column(int x) const {
    if (x < 0 || x >= width_) {
        throw std::out_of_range(
            fmt::format("BoolGrid - column out of range. column:{0} width:{1}", x, width_));
    }
    return std::span<const std::uint8_t>(cells_.data() + Index(x, 0),
                                         static_cast<std::size_t>(height_));
}

void BoolGrid::Set(int x, int y, bool value) {
    cells_[CheckedIndex(x, y)] = value ? 1 : 0;
    if (HasMask()) {
        const std::uint64_t bit = layout_.Bit(x, y);
        mask_ = value ? (mask_ | bit) : (mask_ & ~bit);
    }
}

void BoolGrid::Clear() {
    std::fill(cells_.begin(), cells_.end(), std::uint8_t{0});
    mask_ = 0;
}

void BoolGrid::SetMaskEnabled(bool enabled) {
    maskEnabled_ = enabled;
    mask_ = HasMask() ? MaskFromCells() : 0;
}

void BoolGrid::AssignMask(std::uint64_t mask) {
    if (!HasMask()) throw std::logic_error("BoolGrid - AssignMask on a grid without a mask");
    if ((mask & ~layout_.valid) != 0) {
        throw std::invalid_argument(
            fmt::format("BoolGrid - mask {0:#x} has bits off the grid", mask));
    }
    for (std::uint64_t changed = mask_ ^ mask; changed != 0; changed &= changed - 1) {
        const int bit = std::countr_zero(changed);
        cells_[Index(bit / layout_.stride, bit % layout_.stride)] = (mask >> bit) & 1;
    }
    mask_ = mask;
}

void BoolGrid::CopyCellsFrom(const BoolGrid& other) {
    if (other.width_ != width_ || other.height_ != height_) {
        throw std::invalid_argument(
            fmt::format("BoolGrid - size mismatch. size:({0}, {1}) other:({2}, {3})", width_,
                        height_, other.width_, other.height_));
    }
    if (HasMask() && other.HasMask()) {
        AssignMask(other.mask_);
        return;
    }
    std::copy(other.cells_.begin(), other.cells_.end(), cells_.begin());
    if (HasMask()) mask_ = MaskFromCells();
}

std::uint64_t BoolGrid::MaskFromCells() const {
    std::uint64_t mask = 0;
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (cells_[Index(x, y)] != 0) mask |= layout_.Bit(x, y);
        }
    }
    return mask;
}

}  // namespace Velmora::scripts::GameLogic
