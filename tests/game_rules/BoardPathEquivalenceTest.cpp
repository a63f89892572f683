// The occupancy word is only an accelerator: on every board and shape, the word path and the
// plain grid path must give the same answer to every query and leave the same board behind.
#include "game_rules/BlockDataMap.h"
#include "game_rules/GameConstant.h"

#include "BoardTestSupport.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Velmora::scripts::GameLogic;
using board_test::RecordingMap;

namespace {

struct Size {
    int width;
    int height;
};

// Stride 8 boards, boards with their own stride (more than 8 one way), one cell wide or high,
// and boards too large for a word (both maps then take the grid path).
constexpr std::array<Size, 12> kSizes = {{{8, 8},
                                          {8, 8},
                                          {8, 8},
                                          {5, 5},
                                          {3, 7},
                                          {8, 1},
                                          {10, 6},
                                          {16, 4},
                                          {64, 1},
                                          {1, 64},
                                          {9, 7},
                                          {9, 9}}};

BoolGrid RandomGrid(engine::Random& random, int width, int height, int fillPercent) {
    BoolGrid grid(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (random.Range(0, 100) < fillPercent) grid.Set(x, y, true);
        }
    }
    return grid;
}

// A random board, dense enough that lines are often full, with some lines filled on purpose.
void FillRandomly(engine::Random& random, RecordingMap& map) {
    const int fill = random.Range(30, 101);
    for (int x = 0; x < map.Width(); ++x) {
        for (int y = 0; y < map.Height(); ++y) {
            if (random.Range(0, 100) < fill) {
                map.SetPos(Vector2Int(x, y), static_cast<BlockColor>(random.Range(0, 7)));
            }
        }
    }
    if (random.Range(0, 3) == 0) {
        const int y = random.Range(0, map.Height());
        for (int x = 0; x < map.Width(); ++x)
            map.SetPos(Vector2Int(x, y), BlockColor::Red);
    }
    if (random.Range(0, 3) == 0) {
        const int x = random.Range(0, map.Width());
        for (int y = 0; y < map.Height(); ++y)
            map.SetPos(Vector2Int(x, y), BlockColor::Blue);
    }
}

// Templates, random shapes (some wider or taller than the board, some too large for a word),
// and shapes that keep no word.
std::vector<BoolGrid> Shapes(engine::Random& random, const Size& size) {
    std::vector<BoolGrid> shapes;
    for (int i = 0; i < 6; ++i) {
        const int id = random.Range(1, 52);
        shapes.push_back(GameConstant::GetTamselTemplate(id, false)->Grid());
    }
    for (int i = 0; i < 10; ++i) {
        const int w = random.Range(1, std::min(size.width + 2, 12));
        const int h = random.Range(1, std::min(size.height + 2, 12));
        shapes.push_back(RandomGrid(random, w, h, random.Range(20, 101)));
    }
    shapes.push_back(BoolGrid(2, 2));  // no filled cell
    BoolGrid plain = shapes.front();
    plain.SetMaskEnabled(false);
    shapes.push_back(plain);
    return shapes;
}

std::vector<Vector2Int> RandomCells(engine::Random& random, const Size& size) {
    std::vector<Vector2Int> cells;
    const int count = random.Range(1, 10);
    for (int i = 0; i < count; ++i) {
        // Mostly on the board, sometimes just off it.
        cells.emplace_back(random.Range(-1, size.width + 1), random.Range(-1, size.height + 1));
    }
    return cells;
}

TEST(BoardPathEquivalence, WordAndGridPathsAgreeOnRandomBoardsAndShapes) {
    engine::Random random(20240613);
    int boardsWithWord = 0;
    int clearsThatCleared = 0;
    for (int round = 0; round < 400; ++round) {
        const Size size = kSizes[static_cast<std::size_t>(round) % kSizes.size()];
        SCOPED_TRACE(testing::Message()
                     << "round " << round << " size " << size.width << "x" << size.height);
        RecordingMap fast(size.width, size.height);
        FillRandomly(random, fast);
        RecordingMap plain(size.width, size.height);
        plain.SetMaskPathEnabled(false);
        plain.Restore(fast);
        ASSERT_FALSE(plain.UsesMaskPath());
        ASSERT_EQ(fast.UsesMaskPath(), size.width * size.height <= 64);
        if (fast.UsesMaskPath()) ++boardsWithWord;

        ASSERT_EQ(fast.SetCount(), plain.SetCount());
        ASSERT_EQ(fast.CountFullLine(), plain.CountFullLine());
        ASSERT_EQ(fast.GetEdgeNum(), plain.GetEdgeNum());

        for (const auto& shape : Shapes(random, size)) {
            ASSERT_EQ(fast.FindCanPutPosition(shape), plain.FindCanPutPosition(shape));
            ASSERT_EQ(BlockDataMap::FindPutPosition(fast.Grid(), shape),
                      BlockDataMap::FindPutPosition(plain.Grid(), shape));
            ASSERT_EQ(fast.CanPut(shape), plain.CanPut(shape));
            for (int x = 0; x <= size.width + 1; ++x) {
                for (int y = 0; y <= size.height + 1; ++y) {
                    ASSERT_EQ(fast.CanPut(shape, x, y), plain.CanPut(shape, x, y))
                        << "anchor (" << x << ", " << y << ")";
                }
            }
        }

        for (int preview = 0; preview < 4; ++preview) {
            const auto cells = RandomCells(random, size);
            std::vector<int> fastRows, fastColumns, plainRows, plainColumns;
            fast.MockSetFindFullRowsAndColumns(cells, fastRows, fastColumns);
            plain.MockSetFindFullRowsAndColumns(cells, plainRows, plainColumns);
            ASSERT_EQ(fastRows, plainRows);
            ASSERT_EQ(fastColumns, plainColumns);
        }
        ASSERT_EQ(fast.Grid(), plain.Grid()) << "the preview must not touch the board";

        const int linesBefore = fast.CountFullLine();
        fast.ClearFullLine();
        plain.ClearFullLine();
        // A shape without a word sends the cleared word board through its cell-by-cell
        // form, before anything else has brought that form up to date.
        for (const auto& shape : Shapes(random, size)) {
            BoolGrid wordless = shape;
            wordless.SetMaskEnabled(false);
            ASSERT_EQ(fast.FindCanPutPosition(wordless), plain.FindCanPutPosition(wordless));
            ASSERT_EQ(fast.CanPut(wordless, 0, 0), plain.CanPut(wordless, 0, 0));
        }
        ASSERT_EQ(fast.Grid().ToColumns(), plain.Grid().ToColumns());
        ASSERT_EQ(fast.Grid(), plain.Grid());
        ASSERT_EQ(fast.ColorMap(), plain.ColorMap());
        ASSERT_TRUE(fast.calls.empty());
        ASSERT_TRUE(plain.calls.empty());
        if (linesBefore > 0) ++clearsThatCleared;
        ASSERT_EQ(fast.CountFullLine(), 0);
        ASSERT_EQ(fast.GetEdgeNum(), plain.GetEdgeNum());

        // Clearing for play: same cells, colours and hook calls, in the same order.
        const int row = random.Range(0, size.height);
        const int column = random.Range(0, size.width);
        fast.ClearRowSet(row);
        plain.ClearRowSet(row);
        fast.ClearColumnSet(column);
        plain.ClearColumnSet(column);
        ASSERT_EQ(fast.calls, plain.calls);
        ASSERT_EQ(fast.Grid(), plain.Grid());
        ASSERT_EQ(fast.ColorMap(), plain.ColorMap());
        ASSERT_EQ(fast.SetCount(), plain.SetCount());

        // The word stays in step with the cells through every write above.
        BoolGrid rebuilt = fast.Grid();
        rebuilt.SetMaskEnabled(false);
        rebuilt.SetMaskEnabled(true);
        ASSERT_EQ(rebuilt.Mask(), fast.Grid().Mask());
        ASSERT_EQ(rebuilt.FilledExtent(), fast.Grid().FilledExtent());
        // A word board restored from a plain one derives its word from the cells.
        RecordingMap back(size.width, size.height);
        back.Restore(plain);
        ASSERT_EQ(back.Grid(), plain.Grid());
        ASSERT_EQ(back.Grid().Mask(), fast.Grid().Mask());
        ASSERT_EQ(back.Grid().FilledExtent(), fast.Grid().FilledExtent());
    }
    EXPECT_GT(boardsWithWord, 300);
    EXPECT_GT(clearsThatCleared, 50);
}

}  // namespace
