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
    layout.allColumns = BoardMask::LowBits(width);
    // No carries: each column's bits stay below the next column's start.
    layout.valid = layout.row0 * layout.column0;
    layout.hasRight = layout.valid & BoardMask::LowBits((width - 1) * layout.stride);
    layout.hasBelow = layout.valid & ~(layout.row0 << (height - 1));
    return layout;
}

namespace BoardMask {

std::uint64_t FullRowBitsAnyStride(std::uint64_t board, const MaskLayout& layout) {
    std::uint64_t rows = layout.column0;
    for (int x = 0; x < layout.width; ++x)
        rows &= board >> (x * layout.stride);
    return rows & layout.column0;
}

std::uint64_t FullColumnBitsAnyStride(std::uint64_t board, const MaskLayout& layout) {
    std::uint64_t columns = 0;
    for (int x = 0; x < layout.width; ++x) {
        if (((board >> (x * layout.stride)) & layout.column0) == layout.column0) {
            columns |= std::uint64_t{1} << x;
        }
    }
    return columns;
}

int EdgeCount(std::uint64_t board, const MaskLayout& layout) {
    // Each pair of neighbours with one occupied and one free cell is one exposed side.
    // A board one column wide (stride 64) has no horizontal neighbours to shift in.
    const std::uint64_t right = layout.stride < 64 ? board >> layout.stride : 0;
    const std::uint64_t horizontal = (board ^ right) & layout.hasRight;
    const std::uint64_t vertical = (board ^ (board >> 1)) & layout.hasBelow;
    return CountBits(horizontal) + CountBits(vertical);
}

std::uint64_t Restride(std::uint64_t shape, const MaskLayout& from, int toStride, int maxX) {
    const std::uint64_t column = LowBits(from.stride);
    std::uint64_t result = 0;
    for (int x = 0; x <= maxX; ++x) {
        result |= ((shape >> (x * from.stride)) & column) << (x * toStride);
    }
    return result;
}

std::uint64_t FitMap(std::uint64_t board, const MaskLayout& boardLayout, std::uint64_t shape,
                     const MaskLayout& shapeLayout) {
    const int spanX = boardLayout.width - shapeLayout.width;
    const int spanY = boardLayout.height - shapeLayout.height;
    if (spanX < 0 || spanY < 0 || boardLayout.valid == 0) return 0;
    // Anchors whose whole bounding box lies on the board.
    std::uint64_t anchors =
        LowBits(spanY + 1) * (boardLayout.row0 & LowBits(spanX * boardLayout.stride + 1));
    if (shape == 0) return anchors;
    const std::uint64_t placed =
        shapeLayout.stride == boardLayout.stride
            ? shape
            : Restride(shape, shapeLayout, boardLayout.stride, shapeLayout.width - 1);
    // Shifting the board down by a cell's offset lines up the cell each anchor would put it on
    // with that anchor. A box on the board keeps every offset within its column, so no row
    // wraps into the next column at an anchor that is kept.
    std::uint64_t blocked = 0;
    for (std::uint64_t cells = placed; cells != 0; cells &= cells - 1)
        blocked |= board >> std::countr_zero(cells);
    return anchors & ~blocked;
}

std::array<int, 2> FirstFit(std::uint64_t board, const MaskLayout& boardLayout, std::uint64_t shape,
                            const MaskLayout& shapeLayout) {
    if (boardLayout.width < shapeLayout.width || boardLayout.height < shapeLayout.height) {
        return {-1, -1};
    }
    // A board without cells only takes a shape without cells, at (0, 0).
    if (boardLayout.valid == 0) return {0, 0};
    const std::uint64_t anchors = FitMap(board, boardLayout, shape, shapeLayout);
    if (anchors == 0) return {-1, -1};
    // Lowest bit first is x outer, y inner.
    const int bit = std::countr_zero(anchors);
    return {bit / boardLayout.stride, bit % boardLayout.stride};
}

}  // namespace BoardMask

}  // namespace Velmora::scripts::GameLogic
