#pragma once

#include "support/SearchBoards.h"

// Boards on which the hard and death searches have known answers.
namespace hard_test {

// Row 0 is full but for its two ends. A single cell fits at (0, 0) and the vertical pair at
// (7, 0), so together, and only together, they complete row 0; no row has five free cells in a
// row, so the bar of five (template 11) fits only once row 0 is cleared.
inline search_test::BlockDataMap TwoGapRowBoard() {
    return search_test::BoardFromRows({
        ".######.",
        "#..#..#.",
        ".#..#..#",
        "#..#..#.",
        ".#..#..#",
        "#..#..#.",
        ".#..#..#",
        "#..#..#.",
    });
}

// Cells with x + y even are set: only the single cell and the diagonal shapes fit, and no line
// can be completed by two of them, so any block that fits nowhere now never fits.
inline search_test::BlockDataMap CheckerBoard() {
    return search_test::BoardFromRows({
        "#.#.#.#.",
        ".#.#.#.#",
        "#.#.#.#.",
        ".#.#.#.#",
        "#.#.#.#.",
        ".#.#.#.#",
        "#.#.#.#.",
        ".#.#.#.#",
    });
}

}  // namespace hard_test
