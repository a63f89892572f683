#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace Velmora::scripts::GameLogic {

// Bit layout of a board of at most 64 cells held in one 64-bit word: cell (x, y) is bit
// x * stride + y, so a column is a run of bits and scanning bits from the lowest visits cells
// x outer, y inner, the order of every board scan. Boards and shapes of up to 8 by 8 share the
// stride 8, so a shape's word fits any such board unchanged; other boards use stride Height.
struct MaskLayout {
    int width = 0;
    int height = 0;
    int stride = 8;
    // Derived words, filled by For(): every cell; the cells of row 0 (bit x * stride); the
    // cells of column 0; cells with a right-hand neighbour; cells with a neighbour below.
    std::uint64_t valid = 0;
    std::uint64_t row0 = 0;
    std::uint64_t column0 = 0;
    std::uint64_t hasRight = 0;
    std::uint64_t hasBelow = 0;

    static constexpr int MaxCells = 64;
    static constexpr bool Eligible(int width, int height) {
        return width >= 0 && height >= 0 &&
               static_cast<long long>(width) * static_cast<long long>(height) <= MaxCells;
    }
    // Only for Eligible sizes.
    static MaskLayout For(int width, int height);

    constexpr int BitIndex(int x, int y) const { return x * stride + y; }
    constexpr std::uint64_t Bit(int x, int y) const { return std::uint64_t{1} << BitIndex(x, y); }
};

namespace BoardMask {

// The n lowest bits set, 0 <= n <= 64.
constexpr std::uint64_t LowBits(int n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// Row y, column x, as cells of the board.
inline std::uint64_t RowMask(const MaskLayout& layout, int y) {
    return layout.row0 << y;
}
inline std::uint64_t ColumnMask(const MaskLayout& layout, int x) {
    return layout.column0 << (x * layout.stride);
}

// Bit y set when row y is full; bit x set when column x is full.
std::uint64_t FullRowBits(std::uint64_t board, const MaskLayout& layout);
std::uint64_t FullColumnBits(std::uint64_t board, const MaskLayout& layout);

// The cells of the given rows (bit y) and columns (bit x).
std::uint64_t LinesMask(std::uint64_t rowBits, std::uint64_t columnBits, const MaskLayout& layout);

// Sides shared by an occupied and a free cell of the board.
int EdgeCount(std::uint64_t board, const MaskLayout& layout);

// Highest filled column and row of a shape; empty when the shape has no filled cell.
struct Extent {
    int maxX = 0;
    int maxY = 0;
};
inline std::optional<Extent> FilledExtent(std::uint64_t shape, const MaskLayout& layout) {
    if (shape == 0) return std::nullopt;
    const int top = 63 - std::countl_zero(shape);
    std::uint64_t rows = 0;
    if (layout.stride == 8) {
        rows = shape | (shape >> 32);
        rows |= rows >> 16;
        rows |= rows >> 8;
        rows &= 0xFF;
    } else {
        const std::uint64_t column = LowBits(layout.stride);
        for (int x = 0; x * layout.stride <= top; ++x)
            rows |= (shape >> (x * layout.stride)) & column;
    }
    return Extent{top / layout.stride, 63 - std::countl_zero(rows)};
}

// The shape's word re-laid with another stride, columns 0..maxX copied. The caller has checked
// that every filled cell lands on the target board.
std::uint64_t Restride(std::uint64_t shape, const MaskLayout& from, int toStride, int maxX);

// Fit at an anchor: every filled shape cell on the board and free. The anchor is non-negative.
inline bool FitsAt(std::uint64_t board, const MaskLayout& boardLayout, std::uint64_t shape,
                   const MaskLayout& shapeLayout, int x, int y) {
    const auto extent = FilledExtent(shape, shapeLayout);
    if (!extent) return true;
    if (static_cast<long long>(x) + extent->maxX >= boardLayout.width ||
        static_cast<long long>(y) + extent->maxY >= boardLayout.height) {
        return false;
    }
    const std::uint64_t placed =
        shapeLayout.stride == boardLayout.stride
            ? shape
            : Restride(shape, shapeLayout, boardLayout.stride, extent->maxX);
    return (board & (placed << boardLayout.BitIndex(x, y))) == 0;
}

// First anchor (x outer, y inner) whose whole bounding box lies on the board and where every
// filled shape cell is free; [-1, -1] when there is none.
std::array<int, 2> FirstFit(std::uint64_t board, const MaskLayout& boardLayout, std::uint64_t shape,
                            const MaskLayout& shapeLayout);

}  // namespace BoardMask

}  // namespace Velmora::scripts::GameLogic
