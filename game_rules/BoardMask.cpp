#include "game_rules/BoardMask.h"

#include <bit>

namespace Velmora::scripts::GameLogic {

MaskLayout MaskLayout::For(int width, int height) {
    MaskLayout layout;
    layout.width = width;
    layout.height = height;
    const bool small = width <= 8 && height <= 8;
    layout.stride = (small || width == 0 || height == 0) ? 8 : height;
    if (width == 0 || height == 0) return layout;
    for (int x = 0; x < width; ++x)
        layout.row0 |= std::uint64_t{1} << (x * layout.stride);
    layout.column0 = BoardMask::LowBits(height);
    // No carries: each column's bits stay below the next column's start.
    layout.valid = layout.row0 * layout.column0;
    layout.hasRight = layout.valid & BoardMask::LowBits((width - 1) * layout.stride);
    layout.hasBelow = layout.valid & ~(layout.row0 << (height - 1));
    return layout;
}

namespace BoardMask {

std::uint64_t FullRowBits(std::uint64_t board, const MaskLayout& layout) {
    if (layout.valid == 0) return 0;
    if (layout.stride == 8) {
        // Cells off the board count as filled; AND the eight columns onto the first.
        std::uint64_t t = board | ~layout.valid;
        t &= t >> 32;
        t &= t >> 16;
        t &= t >> 8;
        return t & layout.column0;
    }
    std::uint64_t rows = layout.column0;
    for (int x = 0; x < layout.width; ++x)
        rows &= board >> (x * layout.stride);
    return rows & layout.column0;
}

std::uint64_t FullColumnBits(std::uint64_t board, const MaskLayout& layout) {
    if (layout.valid == 0) return 0;
    if (layout.stride == 8) {
        // AND each byte onto its lowest bit, then gather bit 8x into bit x.
        std::uint64_t t = board | ~layout.valid;
        t &= t >> 4;
        t &= t >> 2;
        t &= t >> 1;
        t &= 0x0101010101010101ULL;
        return ((t * 0x0102040810204080ULL) >> 56) & LowBits(layout.width);
    }
    std::uint64_t columns = 0;
    for (int x = 0; x < layout.width; ++x) {
        if (((board >> (x * layout.stride)) & layout.column0) == layout.column0) {
            columns |= std::uint64_t{1} << x;
        }
    }
    return columns;
}

std::uint64_t LinesMask(std::uint64_t rowBits, std::uint64_t columnBits, const MaskLayout& layout) {
    // Row bits are below 2^height <= 2^stride, so the product copies them into every column.
    std::uint64_t lines = (rowBits & layout.column0) * layout.row0;
    while (columnBits != 0) {
        lines |= ColumnMask(layout, std::countr_zero(columnBits));
        columnBits &= columnBits - 1;
    }
    return lines & layout.valid;
}

int EdgeCount(std::uint64_t board, const MaskLayout& layout) {
    // Each pair of neighbours with one occupied and one free cell is one exposed side.
    const std::uint64_t horizontal = (board ^ (board >> layout.stride)) & layout.hasRight;
    const std::uint64_t vertical = (board ^ (board >> 1)) & layout.hasBelow;
    return std::popcount(horizontal) + std::popcount(vertical);
}

std::uint64_t Restride(std::uint64_t shape, const MaskLayout& from, int toStride, int maxX) {
    const std::uint64_t column = LowBits(from.stride);
    std::uint64_t result = 0;
    for (int x = 0; x <= maxX; ++x) {
        result |= ((shape >> (x * from.stride)) & column) << (x * toStride);
    }
    return result;
}

std::array<int, 2> FirstFit(std::uint64_t board, const MaskLayout& boardLayout, std::uint64_t shape,
                            const MaskLayout& shapeLayout) {
    const int spanX = boardLayout.width - shapeLayout.width;
    const int spanY = boardLayout.height - shapeLayout.height;
    if (spanX < 0 || spanY < 0) return {-1, -1};
    // A board without cells only takes a shape without cells, at (0, 0).
    if (boardLayout.valid == 0) return {0, 0};
    // Anchors whose whole bounding box lies on the board.
    std::uint64_t anchors =
        LowBits(spanY + 1) * (boardLayout.row0 & LowBits(spanX * boardLayout.stride + 1));
    if (shape != 0) {
        const std::uint64_t placed =
            shapeLayout.stride == boardLayout.stride
                ? shape
                : Restride(shape, shapeLayout, boardLayout.stride, shapeLayout.width - 1);
        const std::uint64_t free = ~board & boardLayout.valid;
        // An anchor survives when every filled cell's offset from it lands on a free cell.
        for (std::uint64_t cells = placed; cells != 0 && anchors != 0; cells &= cells - 1) {
            anchors &= free >> std::countr_zero(cells);
        }
    }
    if (anchors == 0) return {-1, -1};
    // Lowest bit first is x outer, y inner.
    const int bit = std::countr_zero(anchors);
    return {bit / boardLayout.stride, bit % boardLayout.stride};
}

}  // namespace BoardMask

}  // namespace Velmora::scripts::GameLogic
