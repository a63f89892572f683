/*
 * Checks a line clear that moves as a wave, one cell every 60 ms, with a trail running along each
 * line. WaveSchedule is compared as plain data for square, wide and tall boards. The other tests
 * execute a wave on a fake board and compare the recorded removal times, sounds and trail objects.
 * They also check that cells without a piece don't stall the wave, that an addition task delays
 * only the overall completion, and that destroying the wave stops it.
 */
#include "screens/effects/BlockLineClear2.h"

#include "engine/async/TaskCompletionSource.h"
#include "framework/resource/ViewTemplate.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/EffectTemplates.h"
#include "support/EffectTestBed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Velmora::scripts::GameEffect {
// Failures name the cells and times.
void PrintTo(const BlockLineClear2::WaveStep& step, std::ostream* out) {
    *out << "(" << step.cell.x << "," << step.cell.y << ")@" << step.delayMs;
}
}  // namespace Velmora::scripts::GameEffect

namespace {

using effects_test::FakeBoard;
using effects_test::SoundType;
using Velmora::scripts::GameEffect::BlockLineClear2;
using Velmora::scripts::GameLogic::Vector2Int;
using WaveStep = BlockLineClear2::WaveStep;

// Stands in for the resource loader by building the trail in code. The name is taken by value so
// that the coroutine keeps its own copy.
engine::Task<std::shared_ptr<const GameFramework::ViewTemplate>> TrailTemplate(std::string name) {
    co_return std::make_shared<const GameFramework::ViewTemplate>(
        name, [](engine::GameObject& root) { Velmora::scripts::UI::BuildClearTrail(root); });
}

class BlockLineClear2Test : public ::testing::Test {
  protected:
    BlockLineClear2Test() {
        bed.framework.RegisterEntityFactory(
            BlockLineClear2::CellClearEffectAsset, [](engine::GameObject & root) -> auto& {
                return static_cast<GameFramework::EntityLogic&>(
                    Velmora::scripts::UI::BuildBlockPieceCellClearEffect(root));
            });
    }
    // Replaces the board each time, and the wave refers to it. Any change to the board's cells has
    // to come after this call, and an earlier wave must be gone before a second one is made.
    std::unique_ptr<BlockLineClear2> MakeWave(Vector2Int size = {8, 8}) {
        board = std::make_unique<FakeBoard>(bed.fixture.frames.loop, size);
        return std::make_unique<BlockLineClear2>(
            *board, container, BlockLineClear2::CellClearEffectAsset,
            BlockLineClear2::Services{bed.entities, bed.sound, TrailTemplate});
    }
    // When each cell left the board, from the start of the wave.
    std::vector<long long> Offsets(long long start) const {
        std::vector<long long> offsets;
        for (const auto& r : board->removals)
            offsets.push_back(r.atMs - start);
        return offsets;
    }
    // A trail is recognised by the particle node inside it, so other effects in the container
    // don't count. Results follow child order, which puts a row's trail before a column's.
    std::vector<engine::GameObject*> Trails() const {
        std::vector<engine::GameObject*> trails;
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (container.Child(i).FindChild("Content/Particleshine"))
                trails.push_back(&container.Child(i));
        return trails;
    }

    effects_test::EffectTestBed bed;
    std::unique_ptr<FakeBoard> board;
    engine::GameObject& container = bed.fixture.canvasObject.CreateChild("ClearEffects");
};

TEST(BlockLineClear2Schedule, RowsRunTheWidthColumnsTheHeightAndACrossingCellGoesOnce) {
    struct Case {
        const char* name;
        Vector2Int size;
        std::vector<int> rows, columns;
        std::vector<WaveStep> expected;
    };
    // A crossing cell goes with whichever line reaches it sooner. In the first case (3, 1) is step
    // 3 of its row, 180 ms, but step 1 of its column, 60 ms, so the column takes it and the row
    // ends at 120. On the wide board (5, 0) would be the row's step 5, 300 ms, but starts the
    // column at 0.
    const Case cases[] = {
        {"a crossing taken by its column, whose step comes first",
         {4, 4},
         {1},
         {3},
         {{{0, 1}, 0},
          {{3, 0}, 0},
          {{1, 1}, 60},
          {{3, 1}, 60},
          {{2, 1}, 120},
          {{3, 2}, 120},
          {{3, 3}, 180}}},
        {"a crossing taken by its row, whose step comes first",
         {4, 4},
         {3},
         {1},
         {{{0, 3}, 0},
          {{1, 0}, 0},
          {{1, 3}, 60},
          {{1, 1}, 60},
          {{2, 3}, 120},
          {{1, 2}, 120},
          {{3, 3}, 180}}},
        {"a wide board: rows have six cells, columns two",
         {6, 2},
         {0},
         {5},
         {{{0, 0}, 0},
          {{5, 0}, 0},
          {{1, 0}, 60},
          {{5, 1}, 60},
          {{2, 0}, 120},
          {{3, 0}, 180},
          {{4, 0}, 240}}},
        {"a tall board: rows have two cells, columns five",
         {2, 5},
         {4},
         {0},
         {{{0, 4}, 0}, {{0, 0}, 0}, {{1, 4}, 60}, {{0, 1}, 60}, {{0, 2}, 120}, {{0, 3}, 180}}},
    };
    for (const Case& c : cases) {
        auto steps = BlockLineClear2::WaveSchedule(c.size, c.rows, c.columns);
        auto expected = c.expected;
        const auto byTime = [](const WaveStep& a, const WaveStep& b) {
            return a.delayMs < b.delayMs;
        };
        // Sorting both sides by time leaves the schedule free to list its steps line by line. The
        // sort is stable, so within one time the row's cell still has to come before the column's.
        std::stable_sort(steps.begin(), steps.end(), byTime);
        std::stable_sort(expected.begin(), expected.end(), byTime);
        EXPECT_EQ(steps, expected) << c.name;
    }
}

TEST_F(BlockLineClear2Test, ARowGoesCellByCellLeftToRightItsLastAt420MsWithOneTrailAndOneSound) {
    auto wave = MakeWave();
    // Taken before Execute, because the first cell leaves at offset 0, without waiting for a
    // frame.
    const long long start = bed.NowMs();
    auto execution = wave->Execute({5}, {});
    // The trail is looked for only after a frame has run.
    bed.Frame();
    ASSERT_EQ(Trails().size(), 1u);
    engine::GameObject& trail = *Trails().front();
    EXPECT_FLOAT_EQ(trail.Transform().Position().x, 100);  // waits on cell 0 for 0.3 s
    EXPECT_FLOAT_EQ(trail.FindChild("Content")->Transform().LocalRotation(), 0.0F);

    bed.FramesUntil([&] { return execution.IsCompleted(); });
    ASSERT_TRUE(execution.IsCompleted());
    EXPECT_NO_THROW(execution.GetResult());
    ASSERT_EQ(board->removals.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(board->removals[i].cell, (Vector2Int{static_cast<int>(i), 5}));
    // Seven gaps of 60 ms after the first cell make 420.
    EXPECT_EQ(Offsets(start), (std::vector<long long>{0, 60, 120, 180, 240, 300, 360, 420}));
    EXPECT_EQ(bed.sound.Types(), (std::vector<SoundType>{SoundType::BlockBreak}));
    EXPECT_TRUE(wave->ClearComplete());
    EXPECT_TRUE(wave->IsComplete()) << "no addition task: complete with the clear";

    // The trail runs to the last cell in 0.48 s after its 0.3 s wait, then goes 1 s later.
    bed.FramesUntil([&] { return bed.NowMs() - start >= 300 + 480 + 20; });
    // The clear was finished at 420 ms, yet the trail is still there at 800: it lives on by itself
    // after the wave completes.
    ASSERT_EQ(Trails().size(), 1u);
    // Cell 7 lies 7 * 117 = 819 from cell 0, so the trail stops at 919.
    EXPECT_NEAR(trail.Transform().Position().x, 100 + 117.0F * 7, 0.5F);
    bed.FramesUntil([&] { return Trails().empty(); });
    EXPECT_GE(bed.NowMs() - start, 300 + 480 + 1000);
}

TEST_F(BlockLineClear2Test, ACrossingRowAndColumnRemoveTheSharedCellOnceAtTheRowsStep) {
    auto wave = MakeWave();
    const long long start = bed.NowMs();
    auto execution = wave->Execute({5}, {3});
    bed.FramesUntil([&] { return execution.IsCompleted(); });
    ASSERT_TRUE(execution.IsCompleted());
    // Counts requests, not removals: a second request for a cell already gone would leave the
    // removals at 15 but raise this number.
    EXPECT_EQ(board->removeCalls, 15) << "the crossing cell is asked for once";
    ASSERT_EQ(board->removals.size(), 15u);
    const auto crossing =
        std::find_if(board->removals.begin(), board->removals.end(), [](const auto& r) {
            return r.cell == Vector2Int{3, 5};
        });
    ASSERT_NE(crossing, board->removals.end());
    // The row reaches column 3 at 3 * 60 = 180 ms; the column would reach row 5 only at 300.
    EXPECT_EQ(crossing->atMs - start, 180) << "step 3, by its row";
    ASSERT_EQ(Trails().size(), 2u);
    EXPECT_FLOAT_EQ(Trails()[1]->FindChild("Content")->Transform().LocalRotation(), -90.0F)
        << "the column's trail runs down the board";
}

TEST_F(BlockLineClear2Test, ListedCellsWithoutAPieceStillCompleteTheirStepsAndTheWaveEnds) {
    auto wave = MakeWave();
    // The first, a middle and the last cell are emptied. The last matters most, since the wave's
    // end waits on that step.
    for (int x : {0, 4, 7})
        board->occupied.erase({x, 2});
    auto execution = wave->Execute({2}, {});
    bed.FramesUntil([&] { return execution.IsCompleted(); }, 3000);
    ASSERT_TRUE(execution.IsCompleted()) << "an empty listed cell must not hang the clear";
    EXPECT_NO_THROW(execution.GetResult());
    EXPECT_EQ(board->removals.size(), 5u);
    EXPECT_TRUE(wave->IsComplete());
}

TEST_F(BlockLineClear2Test, TheAdditionTaskStartsWithTheWaveAndHoldsTheCompletion) {
    auto wave = MakeWave();
    engine::TaskCompletionSource<void> addition;
    // A value that one row of eight can't produce, so it can't pass for a real count if the task
    // never starts.
    std::size_t removedAtStart = 99;
    wave->AddAdditionTask([&]() -> engine::Task<void> {
        removedAtStart = board->removals.size();
        return addition.GetTask();
    });
    auto execution = wave->Execute({1}, {});
    auto clearDone = wave->AsyncWaitClearCompletion();
    auto allDone = wave->AsyncWaitForCompletion();
    // No frame has run since Execute, so the first removal and the start of the addition task both
    // happen inside that call.
    EXPECT_EQ(removedAtStart, 1u) << "started with the wave: only its first cell has gone";
    bed.FramesUntil([&] { return wave->ClearComplete(); });
    bed.Frame();
    EXPECT_TRUE(clearDone.IsCompleted());
    EXPECT_FALSE(allDone.IsCompleted());
    EXPECT_FALSE(execution.IsCompleted());
    addition.SetResult();
    EXPECT_TRUE(execution.IsCompleted());
    bed.Frame();
    EXPECT_TRUE(allDone.IsCompleted());
}

TEST_F(BlockLineClear2Test, DroppingTheWaveStopsItAndLeavesTheRestOfTheBoardAlone) {
    auto wave = MakeWave();
    auto execution = wave->Execute({0}, {});
    // Stops the wave with cells still to go: the third leaves at 120 ms and the eighth would at
    // 420.
    bed.FramesUntil([&] { return board->removals.size() >= 3; });
    const std::size_t removed = board->removals.size();
    wave.reset();
    for (int i = 0; i < 600; ++i)
        bed.Frame();
    EXPECT_EQ(board->removals.size(), removed);
    // Dropping the wave must still finish its task, or anyone awaiting it would hang.
    EXPECT_TRUE(execution.IsCompleted());
    EXPECT_TRUE(Trails().empty());
}

}  // namespace
