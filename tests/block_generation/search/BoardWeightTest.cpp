#include "block_generation/search/BoardWeight.h"

#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BlockDataMap;
using search_test::BoardFromRows;
using search_test::OnGridPath;

namespace {

BlockDataMap RowsFull(int first, int last) {
    BlockDataMap board(8, 8);
    for (int y = first; y <= last; ++y) {
        for (int x = 0; x < 8; ++x)
            board.SetPos(x, y, search_test::BlockColor::None);
    }
    return board;
}

BlockDataMap Checkerboard() {
    BlockDataMap board(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if ((x + y) % 2 == 0) board.SetPos(x, y, search_test::BlockColor::None);
        }
    }
    return board;
}

}  // namespace

// Worked by hand from the scans: sum, empty cells E0, probe fits F13 / F11 / F22, P and Q.
TEST(BoardWeight, KnownBoardsOnBothPaths) {
    struct Case {
        const char* name;
        BlockDataMap board;
        int weight;
    };
    const Case cases[] = {
        // sum 0, E0 64, F13 36 -> P 56, Q 32^2 / -5 = -204.8: -260.8 -> -260 + 246.
        {"empty", BlockDataMap(8, 8), -14},
        // sum 8 (each column 1 x 1), E0 56, F13 30 -> P 50, Q -115.2: -157.2 -> -157 + 246.
        {"bottom row full", RowsFull(7, 7), 89},
        // sum 40 (each column 5 x 1), E0 24, F13 6 -> P 26, Q 64 / 5 = 12.8: 26.8 -> 26 + 246.
        {"rows 0 to 4 full", RowsFull(0, 4), 272},
        // sum 448 (16 lines of 4 x 7), E0 32, no probe fits -> P 16, Q 0: 432 + 246.
        {"checkerboard", Checkerboard(), 678},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlockGenerateHelper::GetBlockBoardWeight(c.board), c.weight) << c.name;
        EXPECT_EQ(BlockGenerateHelper::GetBlockBoardWeight(OnGridPath(c.board)), c.weight)
            << c.name << " on the grid path";
    }
}

TEST(BoardWeight, FewerThanThreeSquareFitsUseTheBarTerms) {
    // Only the 3 x 3 corner at the bottom right is open: F13 1, F11 0 (no five free in a row),
    // F22 0; P = ((0 / 3 + 12) + 3) + 0 / 3 + 3 = 18. E0 9 < 32 and F13 >= 1: Q = 23^2 / 5 =
    // 105.8. Column scan: columns 0 to 4 full (f 8, v 0); columns 5 to 7 have f 5 and one empty
    // cell (row 5) below a set cell: 3 x 5 x 1 = 15. Row scan likewise 15. sum 30.
    // (30 - 18) + 105.8 = 117.8 -> 117 + 246.
    const auto board = BoardFromRows({
        "########",
        "########",
        "########",
        "########",
        "########",
        "#####...",
        "#####...",
        "#####...",
    });
    EXPECT_EQ(BlockGenerateHelper::GetBlockBoardWeight(board), 363);
    EXPECT_EQ(BlockGenerateHelper::GetBlockBoardWeight(OnGridPath(board)), 363);
}

TEST(BoardWeight, RefusesBoardsThatAreNotEightByEight) {
    for (const auto& [width, height] : {std::pair{9, 9}, std::pair{8, 7}, std::pair{6, 8}}) {
        try {
            BlockGenerateHelper::GetBlockBoardWeight(BlockDataMap(width, height));
            ADD_FAILURE() << width << " x " << height << " gave a weight";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "BlockGenerateHelper - GetBlockBoardWeight failed. board size:(" +
                          std::to_string(width) + ", " + std::to_string(height) +
                          "), needs (8, 8)");
        }
    }
}
