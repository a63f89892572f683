#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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
    // Bit x for every column.
    std::uint64_t allColumns = 0;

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

// Byte k of entry b is bit k of b: eight cells of a byte-per-cell grid from eight bits.
inline constexpr auto kCellsOfByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (int b = 0; b < 256; ++b) {
        for (int k = 0; k < 8; ++k)
            table[b][k] = static_cast<std::uint8_t>((b >> k) & 1);
    }
    return table;
}();

// Number of set bits, inline: the portable build has no popcount instruction, and the library
// call it would fall back to costs more than the board queries themselves.
constexpr int CountBits(std::uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
}

// Column x as cells of the board.
inline std::uint64_t ColumnMask(const MaskLayout& layout, int x) {
    return layout.column0 << (x * layout.stride);
}

// Bit y set when row y is full; bit x set when column x is full.
std::uint64_t FullRowBitsAnyStride(std::uint64_t board, const MaskLayout& layout);
std::uint64_t FullColumnBitsAnyStride(std::uint64_t board, const MaskLayout& layout);

inline std::uint64_t FullRowBits(std::uint64_t board, const MaskLayout& layout) {
    if (layout.stride != 8) return FullRowBitsAnyStride(board, layout);
    // Cells off the board count as filled; AND the eight columns onto the first.
    std::uint64_t t = board | ~layout.valid;
    t &= t >> 32;
    t &= t >> 16;
    t &= t >> 8;
    return t & layout.column0;
}

inline std::uint64_t FullColumnBits(std::uint64_t board, const MaskLayout& layout) {
    if (layout.stride != 8) return FullColumnBitsAnyStride(board, layout);
    if (layout.valid == 0) return 0;
    // AND each byte onto its lowest bit, then gather bit 8x into bit x.
    std::uint64_t t = board | ~layout.valid;
    t &= t >> 4;
    t &= t >> 2;
    t &= t >> 1;
    t &= 0x0101010101010101ULL;
    return ((t * 0x0102040810204080ULL) >> 56) & layout.allColumns;
}

// The cells of the given rows (bit y) and columns (bit x).
inline std::uint64_t LinesMask(std::uint64_t rowBits, std::uint64_t columnBits,
                               const MaskLayout& layout) {
    // Row bits are below 2^height <= 2^stride, so the product copies them into every column.
    std::uint64_t lines = (rowBits & layout.column0) * layout.row0;
    if constexpr (std::endian::native == std::endian::little) {
        if (layout.stride == 8) {
            // Column bit x becomes byte x of a word of 0/1 bytes, then a whole byte of cells.
            std::uint64_t columnBytes = 0;
            std::memcpy(&columnBytes, kCellsOfByte[columnBits & 0xFF].data(), 8);
            return (lines | columnBytes * 0xFF) & layout.valid;
        }
    }
    for (; columnBits != 0; columnBits &= columnBits - 1) {
        lines |= ColumnMask(layout, std::countr_zero(columnBits));
    }
    return lines & layout.valid;
}

// Sides shared by an occupied and a free cell of the board.
int EdgeCount(std::uint64_t board, const MaskLayout& layout);

// Highest filled column and row of a grid; -1 and -1 when no cell is filled.
struct Extent {
    int maxX = -1;
    int maxY = -1;
    friend bool operator==(const Extent&, const Extent&) = default;
};
inline Extent FilledExtent(std::uint64_t cells, const MaskLayout& layout) {
    if (cells == 0) return Extent{};
    const int top = 63 - std::countl_zero(cells);
    std::uint64_t rows = 0;
    if (layout.stride == 8) {
        rows = cells | (cells >> 32);
        rows |= rows >> 16;
        rows |= rows >> 8;
        return Extent{top >> 3, 63 - std::countl_zero(rows & 0xFF)};
    }
    const std::uint64_t column = LowBits(layout.stride);
    for (int x = 0; x * layout.stride <= top; ++x)
        rows |= (cells >> (x * layout.stride)) & column;
    return Extent{top / layout.stride, 63 - std::countl_zero(rows)};
}

// The shape's word re-laid with another stride, columns 0..maxX copied. The caller has checked
// that every filled cell lands on the target board.
[[gnu::pure]] std::uint64_t Restride(std::uint64_t shape, const MaskLayout& from, int toStride,
                                     int maxX);

// Fit at an anchor: every filled shape cell on the board and free. The anchor is non-negative;
// shapeExtent is FilledExtent of the shape.
// Fit at an anchor of a shape whose word has the board's stride (the board's sizes and
// stride passed as values, so a caller can keep them in registers). The anchor is
// non-negative; shapeExtent is FilledExtent of the shape.
inline bool FitsAtSameStride(std::uint64_t board, int width, int height, int stride,
                             std::uint64_t shape, Extent shapeExtent, int x, int y) {
    // One comparison at the end and no branch before it: fit tests come in long scans whose
    // answers a branch predictor cannot guess. The slack is negative exactly when a filled cell
    // would land right of or below the board; its sign spread over the word then marks every
    // filled cell "bad" (an empty shape, extent -1, has none and fits everywhere). Worked out
    // in 64 bits it cannot overflow for any anchor. On the board the shift is below 64; the
    // mask only keeps it defined where the answer does not depend on it.
    const std::int64_t slack = (std::int64_t{width} - 1 - shapeExtent.maxX - x) |
                               (std::int64_t{height} - 1 - shapeExtent.maxY - y);
    const auto offBoard = static_cast<std::uint64_t>(slack >> 63);
    const unsigned shift =
        (static_cast<unsigned>(x) * static_cast<unsigned>(stride) + static_cast<unsigned>(y)) & 63u;
    return ((board & (shape << shift)) | (shape & offBoard)) == 0;
}

// Fit at an anchor for shapes of any stride.
inline bool FitsAt(std::uint64_t board, const MaskLayout& boardLayout, std::uint64_t shape,
                   const MaskLayout& shapeLayout, Extent shapeExtent, int x, int y) {
    if (shapeLayout.stride != boardLayout.stride && shape != 0 &&
        x < boardLayout.width - shapeExtent.maxX && y < boardLayout.height - shapeExtent.maxY) {
        shape = Restride(shape, shapeLayout, boardLayout.stride, shapeExtent.maxX);
    }
    return FitsAtSameStride(board, boardLayout.width, boardLayout.height, boardLayout.stride, shape,
                            shapeExtent, x, y);
}

// The fit test at every anchor at once: bit x * stride + y of the board's word is set when the
// shape's whole bounding box lies on the board at anchor (x, y) and every filled shape cell
// lands on a free cell. The anchors where the box lies on the board, less every anchor that
// some filled cell's offset carries onto an occupied cell. Ascending bits visit the anchors
// x outer, y inner. A board without cells has none.
[[gnu::pure]] std::uint64_t FitMap(std::uint64_t board, const MaskLayout& boardLayout,
                                   std::uint64_t shape, const MaskLayout& shapeLayout);

// First anchor (x outer, y inner) whose whole bounding box lies on the board and where every
// filled shape cell is free; [-1, -1] when there is none.
std::array<int, 2> FirstFit(std::uint64_t board, const MaskLayout& boardLayout, std::uint64_t shape,
                            const MaskLayout& shapeLayout);

}  // namespace BoardMask

}  // namespace Velmora::scripts::GameLogic
