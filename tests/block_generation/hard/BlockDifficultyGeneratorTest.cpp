#include "block_generation/hard/BlockDifficultyGenerator.h"

#include "block_generation/random/RandomSource.h"
#include "block_generation/search/BoardQueries.h"
#include "engine/core/Random.h"
#include "game_rules/GameConstant.h"
#include "support/FakeStopwatch.h"
#include "support/ScriptedRandomSource.h"
#include "support/SearchBoards.h"
#include "tests/block_generation/HardSetBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Velmora::scripts::BlockGenerate::BlockDifficultyGenerator;
using Velmora::scripts::BlockGenerate::EngineRandomSource;
using Velmora::scripts::Constant::GameConstant;
using Velmora::scripts::GameLogic::BlockDataMap;
using Velmora::scripts::GameLogic::Vector2Int;
namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BoardFromRows;
using search_test::OnGridPath;
using testing_support::FakeStopwatch;
using testing_support::ScriptedRandomSource;

using Diff = BlockDifficultyGenerator::DiffSolutionResult;

using hard_test::TwoGapRowBoard;

struct OracleCount {
    int trials = 0;
    int successes = 0;
};

// The trials of every order of a set, counted exactly as the rules read, on the board model's
// own operations: each placement of the first block at its cached anchors; on that board (its
// lines left in place) each placement of the second, or one trial when it fits nowhere; a
// success when the two share a row or column, a line is full, and the third fits once it is
// cleared.
OracleCount Oracle(const BlockDataMap& board, std::array<int, 3> ids) {
    OracleCount count;
    if (ids[0] == ids[1] || ids[1] == ids[2] || ids[0] == ids[2]) return count;
    std::ranges::sort(ids);
    do {
        const auto first = GameConstant::GetTamselTemplate(ids[0], false);
        const auto second = GameConstant::GetTamselTemplate(ids[1], false);
        const auto third = GameConstant::GetTamselTemplate(ids[2], false);
        const auto& cache = GameConstant::BlockCanPutPositionCached();
        for (const Vector2Int pos1 : cache.at(ids[0])) {
            if (!board.CanPut(*first, pos1.x, pos1.y)) continue;
            BlockDataMap s1 = board.Clone();
            s1.Set(*first, pos1.x, pos1.y);
            int secondFits = 0;
            for (const Vector2Int pos2 : cache.at(ids[1])) {
                if (!s1.CanPut(*second, pos2.x, pos2.y)) continue;
                ++secondFits;
                ++count.trials;
                if (!BlockGenerateHelper::IsBlockCross(ids[0], ids[1], pos1, pos2)) continue;
                BlockDataMap s2 = s1.Clone();
                s2.Set(*second, pos2.x, pos2.y);
                if (s2.CountFullLine() == 0) continue;
                s2.ClearFullLine();
                if (s2.CanPut(*third)) ++count.successes;
            }
            if (secondFits == 0) ++count.trials;
        }
    } while (std::ranges::next_permutation(ids).found);
    return count;
}

float OracleDiff(const OracleCount& count) {
    return count.trials == 0
               ? 0.0f
               : static_cast<float>(count.successes) / static_cast<float>(count.trials);
}

TEST(BlockDifficultyGenerator, SortsCandidatesByWhetherTheyFitAndCanCompleteALine) {
    // Template 1 completes row 0 at (7, 0); 3 and 2 fit without completing anything; 13 fits
    // nowhere. Repeats are kept among the fitting ids but not among the two lists of distinct ids.
    const BlockDataMap board = BoardFromRows({
        "#######.",
        ".......#",
        "#.#.#.#.",
        "........",
        ".#.#.#.#",
        "#.#.#.#.",
        ".#.#.#.#",
        "#.#.#.#.",
    });
    FakeStopwatch stopwatch;
    ScriptedRandomSource random({0, 1, 2, 3, 4, 5});  // the shuffle leaves every id in place
    const std::vector<int> ids = {13, 3, 1, 2, 3, 13};
    const BlockDifficultyGenerator generator(board, ids, stopwatch, random);
    EXPECT_EQ(random.Remaining(), 0u) << "one shuffle draw per candidate";
    EXPECT_EQ(generator.CanNotPutBlockIds(), (std::vector<int>{13}));
    EXPECT_EQ(generator.CanPutAndClearBlockIds(), (std::vector<int>{1}));
    EXPECT_EQ(generator.CanPutNoClearBlockIds(), (std::vector<int>{3, 2}));
}

TEST(BlockDifficultyGenerator, OffersThePairThatClearsTogetherWithTheBlockThatFitsOnlyAfter) {
    FakeStopwatch stopwatch;
    engine::Random seeded(7);
    EngineRandomSource random(seeded);
    const std::vector<int> ids = {1, 2, 11};
    const auto offer =
        BlockGenerateHelper::GenerateAlgorithmHard(TwoGapRowBoard(), ids, stopwatch, random);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->size(), 3u);
    EXPECT_EQ((*offer)[2], 11) << "the block that fits nowhere now is always third";
    EXPECT_TRUE(((*offer)[0] == 1 && (*offer)[1] == 2) || ((*offer)[0] == 2 && (*offer)[1] == 1));
}

TEST(BlockDifficultyGenerator, NoSetWithoutANoClearCandidateOrWithoutOneThatFitsNowhere) {
    struct Case {
        const char* name;
        BlockDataMap board;
        std::vector<int> ids;
    };
    const Case cases[] = {
        // Only the diagonal is free: the single cell fits, and completes a row and a column
        // wherever it goes; the others fit nowhere.
        {"no candidate fits without clearing",
         BoardFromRows({".#######", "#.######", "##.#####", "###.####", "####.###", "#####.##",
                        "######.#", "#######."}),
         {1, 2, 11}},
        // On the empty board everything fits.
        {"every candidate fits now", BlockDataMap(8, 8), {1, 2, 3, 11, 13}},
        {"no candidates", TwoGapRowBoard(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeStopwatch stopwatch;
        engine::Random seeded(3);
        EngineRandomSource random(seeded);
        EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmHard(c.board, c.ids, stopwatch, random),
                  std::nullopt);
    }
}

TEST(BlockDifficultyGenerator, ASetWithTwoEqualIdsHasNoOrderNoDrawAndNoShare) {
    FakeStopwatch stopwatch;
    ScriptedRandomSource random({0, 0, 0});
    const std::vector<int> ids = {1, 2, 11};
    BlockDifficultyGenerator generator(TwoGapRowBoard(), ids, stopwatch, random);
    const Diff result = generator.FindDiffSolution2({2, 2, 11}, TwoGapRowBoard());
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Diff, 0.0f) << "0 / 0 trials must not become NaN";
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(random.Draws().size(), 3u) << "the empty list of orders takes no shuffle draw";
}

TEST(BlockDifficultyGenerator, EverySetShufflesItsSixOrders) {
    FakeStopwatch stopwatch;
    ScriptedRandomSource random({0, 0, 0, 5, 4, 3, 2, 1, 0});
    const std::vector<int> ids = {1, 2, 11};
    BlockDifficultyGenerator generator(TwoGapRowBoard(), ids, stopwatch, random);
    generator.FindDiffSolution2({1, 2, 11}, TwoGapRowBoard());
    ASSERT_EQ(random.Draws().size(), 9u);
    for (std::size_t i = 3; i < 9; ++i)
        EXPECT_EQ(random.Draws()[i],
                  (ScriptedRandomSource::Draw{ScriptedRandomSource::Kind::Range, 0, 6}));
}

// The first block's line stays on the board while the second is tried: here the single cell
// fills row 0 and column 7 alone, and only boards that still hold those lines let the vertical
// bar of three cross it and clear, which the bar of five then needs.
TEST(BlockDifficultyGenerator, TheFirstBlocksLinesAreNotClearedBeforeTheSecondIsPlaced) {
    const BlockDataMap board = BoardFromRows({
        "#######.",
        "#.#.#.#.",
        ".#.#.#..",
        "#.#.#.#.",
        ".#.#.#.#",
        "#.#.#.#.",
        ".#.#.#.#",
        "#.#.#.##",
    });
    FakeStopwatch stopwatch;
    engine::Random seeded(11);
    EngineRandomSource random(seeded);
    const std::vector<int> ids = {1, 4, 11};
    BlockDifficultyGenerator generator(board, ids, stopwatch, random);
    const Diff result = generator.FindDiffSolution2({1, 4, 11}, board);
    const OracleCount expected = Oracle(board, {1, 4, 11});
    ASSERT_GT(expected.successes, 0);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Diff, OracleDiff(expected));
}

// The generator works each pair out once for all third blocks, on the occupancy word; the
// counts must be those of the rules read literally, on either path, for any board.
TEST(BlockDifficultyGenerator, SharesMatchTheRulesOnPlayedBoardsOnBothPaths) {
    engine::Random boards(2024);
    const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 9, 11, 13, 15, 17, 22, 27, 28, 37, 38};
    int solvable = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const BlockDataMap board = search_test::RandomBoard(boards, 8, 8, 0.62f);
        const BlockDataMap gridBoard = OnGridPath(board);
        FakeStopwatch stopwatch;
        engine::Random seeded(static_cast<std::uint64_t>(round));
        EngineRandomSource random(seeded);
        BlockDifficultyGenerator onWord(board, ids, stopwatch, random);
        BlockDifficultyGenerator onGrid(gridBoard, ids, stopwatch, random);
        for (const int a : onWord.CanPutNoClearBlockIds()) {
            for (const int b : onWord.CanPutNoClearBlockIds()) {
                for (const int c : onWord.CanNotPutBlockIds()) {
                    const OracleCount expected = Oracle(board, {a, b, c});
                    for (const auto& [generator, searched] :
                         {std::pair{&onWord, &board}, std::pair{&onGrid, &gridBoard}}) {
                        const Diff result = generator->FindDiffSolution2({a, b, c}, *searched);
                        ASSERT_EQ(result.Success, expected.successes > 0)
                            << a << " " << b << " " << c;
                        ASSERT_EQ(result.Diff, OracleDiff(expected)) << a << " " << b << " " << c;
                    }
                    solvable += expected.successes > 0 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(solvable, 10) << "the boards must exercise successful sets too";
}

// Of the solvable sets, in the order they are formed (a, then b, then c over the candidate
// lists), the first LimitLen are kept and the one of lowest share is offered; of equal shares
// the one found first.
TEST(BlockDifficultyGenerator, OffersTheSetOfLowestShareAmongTheFirstTwentySolvable) {
    engine::Random boards(99);
    const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 9, 11, 13, 15, 17, 22, 27, 28, 37, 38};
    int checked = 0;
    int cut = 0;
    for (int round = 0; round < 40 && (checked < 6 || cut == 0); ++round) {
        const BlockDataMap board = search_test::RandomBoard(boards, 8, 8, 0.6f);
        FakeStopwatch stopwatch;
        engine::Random seeded(static_cast<std::uint64_t>(round) + 1);
        EngineRandomSource random(seeded);
        BlockDifficultyGenerator generator(board, ids, stopwatch, random);
        std::vector<Diff> expected;
        for (const int a : generator.CanPutNoClearBlockIds()) {
            for (const int b : generator.CanPutNoClearBlockIds()) {
                for (const int c : generator.CanNotPutBlockIds()) {
                    const OracleCount count = Oracle(board, {a, b, c});
                    if (count.successes > 0)
                        expected.push_back({true, OracleDiff(count), {a, b, c}});
                }
            }
        }
        if (expected.empty()) continue;
        SCOPED_TRACE(testing::Message() << "round " << round);
        if (expected.size() > BlockDifficultyGenerator::LimitLen) {
            expected.resize(BlockDifficultyGenerator::LimitLen);
            ++cut;
        }
        const auto best = std::ranges::min_element(expected, {}, &Diff::Diff);
        const auto offer = generator.Generate(3);
        ASSERT_TRUE(offer);
        EXPECT_EQ(*offer, (std::vector<int>(best->BlockIds.begin(), best->BlockIds.end())));
        ++checked;
    }
    EXPECT_GE(checked, 6);
    EXPECT_GE(cut, 1) << "some board must have more than twenty solvable sets";
}

TEST(BlockDifficultyGenerator, OnlyDiffThreeGeneratesASet) {
    FakeStopwatch stopwatch;
    engine::Random seeded(5);
    EngineRandomSource random(seeded);
    const std::vector<int> ids = {1, 2, 11};
    for (const int diff : {0, 1, 2, 4, 5}) {
        BlockDifficultyGenerator generator(TwoGapRowBoard(), ids, stopwatch, random);
        EXPECT_EQ(generator.Generate(diff), std::nullopt) << diff;
    }
    BlockDifficultyGenerator generator(TwoGapRowBoard(), ids, stopwatch, random);
    EXPECT_TRUE(generator.Generate(3));
}

TEST(BlockDifficultyGenerator, StopsBeforeTheSetAtWhichTheBudgetReadsOverOneHundred) {
    const std::vector<int> ids = {1, 2, 11};
    struct Case {
        std::int64_t step;
        int setsTried;
    };
    // Sets in order: (a, a, 11), (a, b, 11), (b, a, 11), (b, b, 11); a reading of exactly 100
    // still allows a set.
    for (const Case c : {Case{0, 4}, Case{50, 2}, Case{34, 2}, Case{101, 0}, Case{25, 4}}) {
        SCOPED_TRACE(c.step);
        FakeStopwatch stopwatch(c.step);
        engine::Random seeded(1);
        EngineRandomSource random(seeded);
        BlockDifficultyGenerator generator(TwoGapRowBoard(), ids, stopwatch, random);
        const auto results = generator.GenerateDiff3();
        EXPECT_EQ(stopwatch.Restarts(), 1);
        EXPECT_EQ(stopwatch.Readings(), c.setsTried < 4 ? c.setsTried + 1 : 4)
            << "one reading before each set";
        // Only the mixed sets (a, b, 11) and (b, a, 11) are solvable.
        const int mixedTried = c.setsTried >= 3 ? 2 : (c.setsTried == 2 ? 1 : 0);
        EXPECT_EQ(static_cast<int>(results.size()), mixedTried);
    }
}

TEST(BlockDifficultyGenerator, CanPutPositionsAreTheCachedAnchorsThatFitInCacheOrder) {
    const BlockDataMap board = BoardFromRows({
        "##.#####",
        "##.#####",
        "##.#####",
        "##.#####",
        "##.#####",
        "##.#####",
        "........",
        "########",
    });
    std::vector<Vector2Int> positions = {{9, 9}};
    EXPECT_EQ(BlockDifficultyGenerator::GetCanPutPositions(2, positions, board), 6);
    EXPECT_EQ(positions,
              (std::vector<Vector2Int>{{9, 9}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}))
        << "appended after what the list held, x outer, y inner";
    std::vector<Vector2Int> none;
    EXPECT_EQ(BlockDifficultyGenerator::GetCanPutPositions(0, none, board), 0);
    EXPECT_EQ(BlockDifficultyGenerator::GetCanPutPositions(13, none, board), 0);
    EXPECT_TRUE(none.empty());
}

}  // namespace
