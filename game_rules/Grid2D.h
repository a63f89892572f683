#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::scripts::GameLogic {

// A rectangular grid indexed [x][y]: Width() columns, Height() rows, stored column by column.
// Every access is bounds-checked: a cell outside the grid throws std::out_of_range instead of
// reading or writing memory it does not own.
template <typename T>
class Grid2D {
  public:
    Grid2D() = default;
    Grid2D(int width, int height, const T& value = T{})
        : width_(CheckedLength(width)),
          height_(CheckedLength(height)),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), value) {}

    // From column arrays, the order in which grids are written to JSON. All columns must have
    // the same length; a ragged input throws std::invalid_argument.
    static Grid2D FromColumns(const std::vector<std::vector<T>>& columns) {
        const int width = static_cast<int>(columns.size());
        const int height = columns.empty() ? 0 : static_cast<int>(columns.front().size());
        for (std::size_t x = 0; x < columns.size(); ++x) {
            if (static_cast<int>(columns[x].size()) != height) {
                throw std::invalid_argument(
                    fmt::format("Grid2D - ragged columns. column:{0} length:{1} expected:{2}", x,
                                columns[x].size(), height));
            }
        }
        Grid2D grid(width, height);
        for (int x = 0; x < grid.width_; ++x) {
            for (int y = 0; y < height; ++y)
                grid.cells_[grid.Index(x, y)] = columns[x][y];
        }
        return grid;
    }

    std::vector<std::vector<T>> ToColumns() const {
        std::vector<std::vector<T>> columns(static_cast<std::size_t>(width_));
        for (int x = 0; x < width_; ++x) {
            columns[x].reserve(static_cast<std::size_t>(height_));
            for (int y = 0; y < height_; ++y)
                columns[x].push_back(cells_[Index(x, y)]);
        }
        return columns;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Size() const { return cells_.size(); }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    const T& At(int x, int y) const { return cells_[CheckedIndex(x, y)]; }
    T& At(int x, int y) { return cells_[CheckedIndex(x, y)]; }

    void Fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }

    friend bool operator==(const Grid2D&, const Grid2D&) = default;

  private:
    static int CheckedLength(int length) {
        if (length < 0) {
            throw std::invalid_argument(fmt::format("Grid2D - negative length:{0}", length));
        }
        return length;
    }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y);
    }
    std::size_t CheckedIndex(int x, int y) const {
        if (!Contains(x, y)) {
            throw std::out_of_range(
                fmt::format("Grid2D - index out of range. pos:({0}, {1}) size:({2}, {3})", x, y,
                            width_, height_));
        }
        return Index(x, y);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

}  // namespace Velmora::scripts::GameLogic
