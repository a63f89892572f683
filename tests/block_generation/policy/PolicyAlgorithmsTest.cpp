/*
 * Checks what AlgorithmGenerate returns for given boards, bands and algorithms. A call bundles a
 * board, a band of weighted ids, a number, a random source and a stopwatch, and adds the algorithm
 * and a flag that lets the add-and-clear search be skipped on boards with many empty cells.
 * Scripted picks fix the drawn ids, so the order of the result shows whether the search ran.
 */
#include "block_generation/policy/PolicyAlgorithms.h"

#include "engine/core/Random.h"
#include "support/FakeStopwatch.h"
#include "support/ScriptedRandomSource.h"
#include "support/SearchBoards.h"
#include "tests/block_generation/policy/PolicyTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Velmora::scripts::BlockGenerate;
using policy_test::OneBand;
using testing_support::FakeStopwatch;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::GameLogic::BlockDataMap;

// 64 empty cells: the default policy runs the add-and-clear search, which on an empty board
// finds no placement that lowers the edge count and so hands back its weighted ids reordered
// [2], [0], [1]; the alternative policy skips roomy boards and keeps them as drawn.
TEST(PolicyAlgorithms, TheAddAndClearSearchSkipsRoomyBoardsOnlyWhenAsked) {
    const auto band = OneBand({{2, 1}, {3, 1}, {4, 1}});
    const BlockDataMap empty(8, 8);
    for (const bool entropyThreshold : {false, true}) {
        // Picks are used up, so each pass needs a fresh script. They draw the ids 2, 3 and 4,
        // which the search's reordering turns into 4, 2, 3.
        ScriptedRandomSource scripted({0, 2, 3});  // rows 0, 1, 2
        FakeStopwatch stopwatch;
        const auto ids = PolicyAlgorithms::AlgorithmGenerate(
            {empty, band, 500, scripted, stopwatch}, BlockGenerateAlgorithm::AddClear201,
            entropyThreshold);
        ASSERT_TRUE(ids);
        EXPECT_EQ(*ids,
                  entropyThreshold ? (std::vector<int>{2, 3, 4}) : (std::vector<int>{4, 2, 3}));
    }
    // With 39 empty cells the search runs whatever the flag says.
    const BlockDataMap rows = search_test::BoardFromRows({
        "#######.",
        "#######.",
        "#######.",
        "####....",
        "........",
        "........",
        "........",
        "........",
    });
    // Guards the drawing above: 3 + 4 + 32 free cells.
    ASSERT_EQ(rows.EmptyCount(), 39);
    std::optional<std::vector<int>> results[2];
    for (const bool entropyThreshold : {false, true}) {
        ScriptedRandomSource scripted({0, 2, 3});
        FakeStopwatch stopwatch;
        results[entropyThreshold ? 1 : 0] = PolicyAlgorithms::AlgorithmGenerate(
            {rows, band, 500, scripted, stopwatch}, BlockGenerateAlgorithm::AddClear201,
            entropyThreshold);
    }
    ASSERT_TRUE(results[1]);
    EXPECT_EQ(results[1], results[0]);
    // Equal results would also occur if both passes had skipped the search, so the order must
    // differ from the drawn one as well.
    EXPECT_NE(*results[1], (std::vector<int>{2, 3, 4})) << "the search placed blocks";
}

TEST(PolicyAlgorithms, NoBandAndTheUnhandledAlgorithmGiveNothing) {
    const BlockDataMap empty(8, 8);
    ScriptedRandomSource scripted({});
    FakeStopwatch stopwatch;
    using enum BlockGenerateAlgorithm;
    for (const auto algorithm : {Random, EvolutionAdd, AddNoClear, Die, Clear, AddClear201,
                                 EvolutionReduce, RandomCanPutNoDie}) {
        // An empty band is enough to stop each listed algorithm before it draws a number.
        EXPECT_EQ(PolicyAlgorithms::AlgorithmGenerate({empty, {}, 0, scripted, stopwatch},
                                                      algorithm, false),
                  std::nullopt)
            << static_cast<int>(algorithm);
    }
    // With a usable band, the empty result comes from the algorithm value itself.
    const auto band = OneBand({{2, 1}, {3, 1}, {4, 1}});
    EXPECT_EQ(PolicyAlgorithms::AlgorithmGenerate({empty, band, 0, scripted, stopwatch},
                                                  RandomCanPutNoDie, false),
              std::nullopt);
    EXPECT_TRUE(scripted.Draws().empty());
}

}  // namespace
