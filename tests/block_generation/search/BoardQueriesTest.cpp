#include "block_generation/search/BoardQueries.h"

#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BlockDataMap;
using search_test::BoardFromRows;
using search_test::OnGridPath;
using Velmora::scripts::GameLogic::Vector2Int;

// Template ids used below: 1 single cell, 2 vertical domino, 3 horizontal domino, 4 vertical
// bar of 3, 5 horizontal bar of 3, 9 square of 2, 11 horizontal bar of 5, 13 square of 3.

TEST(BoardQueries, FindCanPutBlockIdsKeepsInputOrderAndStopsAtCnt) {
    const BlockDataMap board(2, 2);
    const std::vector<int> ids = {13, 9, 0, 11, 1, 99, 1};
    for (const auto& b : {board, OnGridPath(board)}) {
        EXPECT_EQ(BlockGenerateHelper::FindCanPutBlockIds(b, ids, 3), (std::vector<int>{9, 1, 1}));
        EXPECT_EQ(BlockGenerateHelper::FindCanPutBlockIds(b, ids, 2), (std::vector<int>{9, 1}));
        EXPECT_EQ(BlockGenerateHelper::FindCanPutBlockIds(b, ids, 0), (std::vector<int>{9, 1, 1}));
        EXPECT_EQ(BlockGenerateHelper::FindCanPutBlockIds(b, ids, -1), (std::vector<int>{9, 1, 1}));
    }
    // Only two of the ids fit: asking for three gives those two.
    const std::vector<int> two = {13, 9, 11, 1};
    EXPECT_EQ(BlockGenerateHelper::FindCanPutBlockIds(board, two, 3), (std::vector<int>{9, 1}));
}

TEST(BoardQueries, LineCompletingIdsAreThoseWithSomePlacementThatFillsALine) {
    // Four rows, so no column can be completed by two cells.
    const auto board = BoardFromRows({
        "##.",
        "...",
        "...",
        "...",
    });
    for (const auto& b : {board, OnGridPath(board)}) {
        EXPECT_TRUE(BlockGenerateHelper::CheckCanClearBlock(b, 1));
        EXPECT_TRUE(BlockGenerateHelper::CheckCanClearBlock(b, 2));
        // The square of 2 cannot reach (2, 0) while (1, 0) is taken.
        EXPECT_FALSE(BlockGenerateHelper::CheckCanClearBlock(b, 9));
        EXPECT_FALSE(BlockGenerateHelper::CheckCanClearBlock(b, 99));
        const std::vector<int> ids = {4, 9, 0, 1, 2};
        EXPECT_EQ(BlockGenerateHelper::FindCanClearBlockIds(b, ids), (std::vector<int>{4, 1, 2}));
        EXPECT_EQ(BlockGenerateHelper::FindClearBlocks(b, ids, 2), (std::vector<int>{4, 1}));
        EXPECT_EQ(BlockGenerateHelper::FindClearBlocks(b, ids, 5), (std::vector<int>{4, 1, 2}));
        EXPECT_TRUE(BlockGenerateHelper::FindClearBlocks(b, ids, 0).empty());
    }
}

TEST(BoardQueries, CheckCanClearBlockTriesEveryAnchorOfALargerBoard) {
    // Row 0 of a 9 x 9 board misses only its ninth cell: a single cell there completes it, an
    // anchor an 8 x 8 position list never names.
    BlockDataMap board(9, 9);
    for (int x = 0; x < 8; ++x)
        board.SetPos(x, 0, search_test::BlockColor::None);
    EXPECT_TRUE(BlockGenerateHelper::CheckCanClearBlock(board, 1));
    const std::vector<int> ids = {1};
    EXPECT_EQ(BlockGenerateHelper::FindClearBlocks(board, ids, 1), ids);
}

TEST(BoardQueries, CanPutBlocksClearsLinesBetweenPlacements) {
    // The bar of 3 fits nowhere now; a single cell at (2, 0) completes row 0, which clears.
    const auto board = BoardFromRows({
        "##.",
        "#..",
        "..#",
    });
    const auto before = board.Grid();
    for (const auto& b : {board, OnGridPath(board)}) {
        EXPECT_TRUE(BlockGenerateHelper::CanPutBlocks(b, 1, 1, 5));
        EXPECT_FALSE(BlockGenerateHelper::CanPutBlocks(b, 5, 1, 1)) << "the order counts";
        EXPECT_EQ(b.Grid(), before) << "the board is left as it was";
    }
}

TEST(BoardQueries, CanPutBlocksRefusesIdsWithoutATemplate) {
    try {
        BlockGenerateHelper::CanPutBlocks(BlockDataMap(8, 8), 1, 99, 2);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "BlockGenerateHelper - CanPutBlocks failed. no template for id:99");
    }
}

TEST(BoardQueries, IsBlockCrossComparesTheFilledCellsRowsAndColumns) {
    struct Case {
        int id1;
        int id2;
        Vector2Int pos1;
        Vector2Int pos2;
        bool cross;
    };
    const Case cases[] = {
        {1, 1, {0, 0}, {0, 5}, true},   // one column
        {1, 1, {0, 0}, {3, 0}, true},   // one row
        {1, 1, {0, 0}, {1, 1}, false},  // diagonal neighbours share neither
        {3, 2, {0, 0}, {1, 3}, true},   // the domino's second column
        {9, 9, {0, 0}, {2, 2}, false},  {9, 9, {0, 0}, {1, 2}, true},
        {99, 1, {0, 0}, {0, 0}, false},  // no template
        {1, 0, {0, 0}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlockGenerateHelper::IsBlockCross(c.id1, c.id2, c.pos1, c.pos2), c.cross)
            << c.id1 << " at (" << c.pos1.x << ", " << c.pos1.y << "), " << c.id2 << " at ("
            << c.pos2.x << ", " << c.pos2.y << ")";
    }
}
