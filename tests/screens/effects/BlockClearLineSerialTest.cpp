/*
 * Checks how full rows and columns are taken off the board piece by piece while a line effect is
 * shown. LineRemovalSchedule is tested alone as plain data; the other tests run
 * BlockClearLineSerial on a fake board that records the cell and time of each removal. Execute
 * starts a clear, frames are run by hand, and its task ends after the last piece and any addition
 * task. Further tests cut a clear short, clear effects midway, or leave the effect unavailable, to
 * show which endings still empty the line and which cancel it.
 */
#include "screens/effects/BlockClearLineSerial.h"

#include "engine/async/TaskCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/EffectTemplates.h"
#include "support/EffectTestBed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using effects_test::FakeBoard;
using effects_test::SoundType;
using Velmora::scripts::GameEffect::BlockClearLineSerial;
using Velmora::scripts::GameEffect::BlockPieceClearEffect;
using Velmora::scripts::GameEffect::LineRemovalSchedule;
using Velmora::scripts::GameLogic::Vector2Int;

class BlockClearLineSerialTest : public ::testing::Test {
  protected:
    // Passing false leaves the effect's factory unregistered, so a line effect can't be shown.
    explicit BlockClearLineSerialTest(bool withEffect = true) {
        if (withEffect) {
            bed.framework.RegisterEntityFactory(
                BlockClearLineSerial::ClearLineEffectAsset, [](engine::GameObject & root) -> auto& {
                    return static_cast<GameFramework::EntityLogic&>(
                        Velmora::scripts::UI::BuildBlockPieceClearEffect(root));
                });
        }
    }
    // The serial takes the board by reference, so a test that wants another board has to replace
    // it before this call and keep it alive while the serial may use it. No factory is registered
    // for the name passed here; the effects shown come from ClearLineEffectAsset.
    std::unique_ptr<BlockClearLineSerial> MakeSerial(engine::CancellationToken token = {}) {
        return std::make_unique<BlockClearLineSerial>(
            *board, container, "ignored.prefab",
            BlockClearLineSerial::Services{bed.entities, bed.sound}, token);
    }
    std::vector<Vector2Int> RemovedCells() const {
        std::vector<Vector2Int> cells;
        for (const auto& r : board->removals)
            cells.push_back(r.cell);
        return cells;
    }

    // Declared first because the board and the container are built from it. Members are destroyed
    // in reverse order, so it also outlives the board.
    effects_test::EffectTestBed bed;
    std::unique_ptr<FakeBoard> board =
        std::make_unique<FakeBoard>(bed.fixture.frames.loop, Vector2Int{8, 8});
    engine::GameObject& container = bed.fixture.canvasObject.CreateChild("ClearEffects");
};

TEST(LineRemovalSchedule, EightCellsFollowTheFixedStepsAndOtherLengthsRemoveEveryCell) {
    // Eight cells take seven steps, since cells 0 and 1 leave together at 1 ms. The gaps that
    // follow are 20, 40, 60, 90, 90 and 140 ms.
    const auto eight = LineRemovalSchedule(8);
    std::vector<int> times;
    std::vector<std::vector<int>> cells;
    for (const auto& step : eight) {
        times.push_back(step.atMs);
        cells.push_back(step.cells);
    }
    EXPECT_EQ(times, (std::vector<int>{1, 21, 61, 121, 211, 301, 441}));
    EXPECT_EQ(cells, (std::vector<std::vector<int>>{{0, 1}, {2}, {3}, {4}, {5}, {6}, {7}}));

    for (int length : {1, 2, 5, 10, 12}) {
        std::vector<int> all;
        int last = 0;
        for (const auto& step : LineRemovalSchedule(length)) {
            // Comparing with last - 1 lets two steps share a time but not run backwards.
            EXPECT_GT(step.atMs, last - 1) << length;
            last = step.atMs;
            all.insert(all.end(), step.cells.begin(), step.cells.end());
        }
        // Comparing with 0 to length - 1 in order catches a skipped cell, a repeated one and a
        // wrong order at once.
        std::vector<int> expected(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i)
            expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(all, expected) << length;
        // Other lengths have to fit within the time of the eight-cell line: twelve cells may not
        // run past 441 ms either.
        EXPECT_LE(last, 441) << length;
    }
    EXPECT_TRUE(LineRemovalSchedule(0).empty());
}

TEST_F(BlockClearLineSerialTest, ARowGoesPieceByPieceOnScheduleWithOneBreakSound) {
    auto serial = MakeSerial();
    auto execution = serial->Execute({3}, {});
    long long completedAt = -1;
    bed.FramesUntil([&] {
        // Keeps only the first time the task is seen completed, so later calls can't move it.
        if (execution.IsCompleted() && completedAt < 0) completedAt = bed.NowMs();
        return execution.IsCompleted();
    });
    ASSERT_TRUE(execution.IsCompleted());
    EXPECT_NO_THROW(execution.GetResult());

    ASSERT_EQ(board->removals.size(), 8u);
    // The first piece leaves 1 ms after the effect appears, so the start is found by going back
    // from it: a first removal at 51 would mean shown at 50 and a last piece at 491.
    const long long shownAt = board->removals.front().atMs - 1;
    std::vector<long long> offsets;
    for (std::size_t i = 0; i < board->removals.size(); ++i) {
        EXPECT_EQ(board->removals[i].cell, (Vector2Int{static_cast<int>(i), 3}));
        offsets.push_back(board->removals[i].atMs - shownAt);
    }
    EXPECT_EQ(offsets, (std::vector<long long>{1, 1, 21, 61, 121, 211, 301, 441}));
    EXPECT_EQ(bed.sound.Types(), (std::vector<SoundType>{SoundType::BlockBreak}));
    EXPECT_LE(bed.sound.played.front().atMs, shownAt + 1);
    // Completes with the last piece, not a frame sooner.
    EXPECT_EQ(completedAt, board->removals.back().atMs);
    EXPECT_TRUE(serial->ClearComplete());
    EXPECT_TRUE(serial->IsComplete());
    // The effect went back to the framework's group for the next clear.
    EXPECT_EQ(bed.framework.GetAllLoadedEntities().size(), 0u);
}

TEST_F(BlockClearLineSerialTest, RowsArePlacedBeforeColumnsAndTheSharedCellGoesOnce) {
    auto serial = MakeSerial();
    auto execution = serial->Execute({2}, {5});
    // The effects aren't up as soon as Execute returns; a few frames bring both in while the lines
    // are still being cleared.
    bed.Frame();
    bed.Frame();
    bed.Frame();
    auto shown = bed.framework.GetAllLoadedEntities();
    ASSERT_EQ(shown.size(), 2u);
    BlockPieceClearEffect* row = nullptr;
    BlockPieceClearEffect* column = nullptr;
    // Sorted by their own IsRow, so the test doesn't depend on the order in which the framework
    // lists them.
    for (auto* logic : shown) {
        auto* effect = dynamic_cast<BlockPieceClearEffect*>(logic);
        ASSERT_NE(effect, nullptr);
        (effect->Data()->IsRow ? row : column) = effect;
    }
    ASSERT_NE(row, nullptr);
    ASSERT_NE(column, nullptr);
    EXPECT_LT(row->Id(), column->Id());  // the row's effect was asked for first
    EXPECT_EQ(row->Data()->LineIndex, 2);
    EXPECT_EQ(column->Data()->LineIndex, 5);
    EXPECT_FLOAT_EQ(row->Transform().LocalRotation(), 0.0F);
    // The same effect serves both directions; a quarter turn makes it run down the board.
    EXPECT_FLOAT_EQ(column->Transform().LocalRotation(), -90.0F);
    // Mid-line: between the line's first and last cells.
    EXPECT_FLOAT_EQ(row->Transform().Position().x, 100 + 117.0F * 3.5F);
    // Cell centres are 117 apart and y falls as the row grows, so the middle of cells 0 and 7 is
    // 3.5 steps down: 1500 - 409.5 = 1090.5.
    EXPECT_FLOAT_EQ(column->Transform().Position().y, 1500 - 117.0F * 3.5F);

    bed.FramesUntil([&] { return execution.IsCompleted(); });
    ASSERT_TRUE(execution.IsCompleted());
    EXPECT_NO_THROW(execution.GetResult());
    const auto cells = RemovedCells();
    // Eight and eight cells, less the crossing at column 5 of row 2.
    EXPECT_EQ(cells.size(), 15u);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Vector2Int{5, 2}), 1);
    EXPECT_EQ(cells.front(), (Vector2Int{0, 2}));  // the row started first
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(board->occupied.contains({i, 2}));
        EXPECT_FALSE(board->occupied.contains({5, i}));
    }
    EXPECT_EQ(bed.sound.Types(), (std::vector<SoundType>{SoundType::BlockBreak}));
}

TEST_F(BlockClearLineSerialTest, TheAdditionTaskStartsAfterThePlacementsAndHoldsTheCompletion) {
    struct Case {
        std::vector<int> rows;
        bool playSound;
    };
    // No line at all, one line with the sound off, and one with it on. The rounds share one board,
    // so the two rows differ and each still has its pieces.
    for (const Case& c : {Case{{}, true}, Case{{4}, false}, Case{{1}, true}}) {
        bed.sound.played.clear();
        auto serial = MakeSerial();
        serial->SetPlaySound(c.playSound);
        // Stays unresolved until the test sets it, which holds the addition task open for as long
        // as the checks need.
        engine::TaskCompletionSource<void> addition;
        int additionStarts = 0;
        std::size_t linesShownAtStart = 0;
        serial->AddAdditionTask([&]() -> engine::Task<void> {
            ++additionStarts;
            // Counted inside the task's start: finding the line effect already there proves that
            // placement came first.
            linesShownAtStart = bed.framework.GetAllLoadedEntities().size();
            return addition.GetTask();
        });
        auto execution = serial->Execute(c.rows, {});
        auto clearDone = serial->AsyncWaitClearCompletion();
        auto allDone = serial->AsyncWaitForCompletion();
        bed.FramesUntil([&] { return serial->ClearComplete(); });
        // The two waits are noticed on a later frame than the state they wait for, hence the extra
        // frame before they are checked.
        bed.Frame();
        EXPECT_EQ(additionStarts, 1);
        EXPECT_EQ(linesShownAtStart, c.rows.size());
        EXPECT_TRUE(clearDone.IsCompleted());
        EXPECT_FALSE(allDone.IsCompleted());
        EXPECT_FALSE(execution.IsCompleted());
        // The sound depends on the flag alone: the round without lines plays it too.
        EXPECT_EQ(bed.sound.played.size(), c.playSound ? 1u : 0u);

        addition.SetResult();
        // Setting the result completes the execution at once, with no frame between, while allDone
        // needs the next frame.
        EXPECT_TRUE(execution.IsCompleted());
        EXPECT_TRUE(serial->IsComplete());
        bed.Frame();
        EXPECT_TRUE(allDone.IsCompleted());
    }
}

// Each way a clear can be cut short: the owner cancels (screen closed, game replayed), the
// rules drop the presentation, or the screen's objects are destroyed under it. In every case
// the wait ends with TaskCanceled, no effect stays shown, and the board (destroyed right
// after) is never touched again; under ASan a late touch is a use after free.
TEST_F(BlockClearLineSerialTest, AClearCutShortStopsAndNeverTouchesTheBoardAgain) {
    enum class Cut { CancelOwner, DropPresentation, DestroyScreen };
    for (Cut cut : {Cut::CancelOwner, Cut::DropPresentation, Cut::DestroyScreen}) {
        SCOPED_TRACE(static_cast<int>(cut));
        board = std::make_unique<FakeBoard>(bed.fixture.frames.loop, Vector2Int{8, 8});
        // The effects get a container of their own, so it can be destroyed without taking the
        // fixture's canvas along.
        engine::GameObject& screen = bed.fixture.canvasObject.CreateChild("Screen");
        engine::CancellationSource owner;
        auto serial = std::make_unique<BlockClearLineSerial>(
            *board, screen, "", BlockClearLineSerial::Services{bed.entities, bed.sound},
            owner.Token());
        auto execution = serial->Execute({1, 6}, {2});
        for (int i = 0; i < 100; ++i)
            bed.Frame();
        ASSERT_GT(board->removals.size(), 0u);
        // Two rows and a column make 24 cells, less two crossings, 22. Fewer than that, and more
        // than none, means the cut falls in the middle of the clear.
        ASSERT_LT(board->removals.size(), 22u);

        switch (cut) {
            case Cut::CancelOwner:
                owner.Cancel();
                break;
            case Cut::DropPresentation:
                serial.reset();
                break;
            case Cut::DestroyScreen:
                bed.fixture.scene.Destroy(screen);
                break;
        }
        bed.Frame();
        ASSERT_TRUE(execution.IsCompleted());
        EXPECT_THROW(execution.GetResult(), engine::TaskCanceled);
        EXPECT_EQ(bed.framework.GetAllLoadedEntities().size(), 0u);
        // The board goes before the serial, so the serial's destructor is covered as well as
        // leftover timers.
        board.reset();
        serial.reset();
        for (int i = 0; i < 600; ++i)
            bed.Frame();
        EXPECT_EQ(bed.framework.GetAllLoadedEntities().size(), 0u);
    }
}

TEST_F(BlockClearLineSerialTest, EffectsClearedMidLineStillTakeTheirLineOff) {
    auto serial = MakeSerial();
    auto execution = serial->Execute({4}, {});
    for (int i = 0; i < 80; ++i)
        bed.Frame();
    ASSERT_LT(board->removals.size(), 8u);
    // Clearing the entities finishes the line on the spot: no frame runs before the next check.
    // Unlike a cancelled clear, this one ends normally, with the remaining pieces removed.
    bed.entities.ClearEntities();
    ASSERT_TRUE(execution.IsCompleted());
    EXPECT_NO_THROW(execution.GetResult());
    for (int x = 0; x < 8; ++x)
        EXPECT_FALSE(board->occupied.contains({x, 4}));
}

TEST_F(BlockClearLineSerialTest, LinesOfABoardOfAnotherSizeAllClear) {
    board = std::make_unique<FakeBoard>(bed.fixture.frames.loop, Vector2Int{10, 6});
    auto serial = MakeSerial();
    // Row 5 has ten cells and column 9 has six. They cross at (9, 5), the last cell of both, which
    // counts once.
    auto execution = serial->Execute({5}, {9});
    bed.FramesUntil([&] { return execution.IsCompleted(); });
    ASSERT_TRUE(execution.IsCompleted());
    EXPECT_NO_THROW(execution.GetResult());
    EXPECT_EQ(board->removals.size(), 10u + 6u - 1u);
}

TEST_F(BlockClearLineSerialTest, APieceRemoveEffectTakesOneCellAfterItsDelay) {
    auto serial = MakeSerial();
    engine::TaskCompletionSource<bool> done;
    const long long start = bed.NowMs();
    auto effect = serial->ShowPieceRemoveEffect({2, 5}, done, 30);
    bed.FramesUntil([&] { return !board->removals.empty(); }, 100);
    ASSERT_EQ(board->removals.size(), 1u);
    EXPECT_EQ(board->removals[0].cell, (Vector2Int{2, 5}));
    // The delay is counted from the call, so time spent bringing up the effect must not be added
    // to it.
    EXPECT_EQ(board->removals[0].atMs - start, 30);
    auto finished = done.GetTask();
    bed.FramesUntil([&] { return finished.IsCompleted(); }, 1000);
    EXPECT_TRUE(finished.IsCompleted());
    EXPECT_EQ(board->removals.size(), 1u);

    // An empty cell shows nothing.
    engine::TaskCompletionSource<bool> none;
    // The cell was emptied by the first half of the test. The returned task is complete straight
    // away, so a caller awaiting it can't hang.
    auto nothing = serial->ShowPieceRemoveEffect({2, 5}, none, 0);
    EXPECT_TRUE(nothing.IsCompleted());
    bed.Frame();
    EXPECT_EQ(bed.framework.GetAllLoadedEntities().size(), 0u);
}

class BlockClearLineSerialWithoutEffectTest : public BlockClearLineSerialTest {
  protected:
    BlockClearLineSerialWithoutEffectTest() : BlockClearLineSerialTest(false) {}
};

TEST_F(BlockClearLineSerialWithoutEffectTest, AnEffectThatCannotShowStillClearsItsLine) {
    auto serial = MakeSerial();
    auto execution = serial->Execute({0}, {3});
    bed.FramesUntil([&] { return execution.IsCompleted(); }, 50);
    ASSERT_TRUE(execution.IsCompleted());
    EXPECT_NO_THROW(execution.GetResult());
    // The pieces don't depend on the effect: eight and eight cells, less the crossing (3, 0),
    // still go.
    EXPECT_EQ(board->removals.size(), 15u);
    EXPECT_TRUE(serial->IsComplete());
}

}  // namespace
