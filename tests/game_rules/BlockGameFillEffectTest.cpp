/*
 * Measures the effect that fills the empty board cells with pieces row by row and, on request,
 * takes them away again. RunToEnd steps frames until the task completes and stores its start time;
 * RowStarts then turns the fades recorded by the piece pool into start times relative to it, so it
 * has to be called after RunToEnd. The totals follow from 80 ms between rows, 100 ms per fade and
 * a 250 ms pause before removal.
 */
#include "game_rules/fakes/GameRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace game_test {
namespace {

using std::chrono::milliseconds;

class FillEffect : public ::testing::Test {
  protected:
    void Play(const BlockDataMapExtra& board) {
        rig.Start(GameRig::Resume(board, BlockGroupDataList{Group({"#"}), nullptr, nullptr}));
        rig.Frame();
        // Taken after the first frame, as the state that a removal has to restore in view and
        // model.
        piecesBefore = rig.board.PieceCount();
        setBefore = rig.game->blockDataMap()->SetCount();
    }
    // Scaled clock time in nanoseconds; the callers divide by 1,000,000 to get milliseconds.
    std::int64_t Now() { return rig.frames.Scheduler().Now(engine::WaitClock::Scaled); }

    // Runs the effect to its end; the time it took, in ms.
    std::int64_t RunToEnd(bool removeAfterFilled) {
        start = Now();
        engine::Task<void> effect = rig.game->ShowFillBoardFullEffect(removeAfterFilled);
        // The bound turns an effect that never ends into a failed expectation instead of an
        // endless loop.
        for (int i = 0; i < 1000 && !effect.IsCompleted(); ++i)
            rig.Frame();
        EXPECT_TRUE(effect.IsCompleted());
        effect.GetResult();
        return (Now() - start) / 1'000'000;
    }
    // Start of each board row's fades of one kind, in ms after the effect began; a row's
    // pieces must all start together.
    std::map<int, std::int64_t> RowStarts(bool show) {
        std::map<int, std::int64_t> rows;
        for (const FadeRecord& fade : rig.pool.fades) {
            if (fade.show != show) continue;
            const std::int64_t at = (fade.startNs - start) / 1'000'000;
            // emplace keeps the first start time seen for a row, and the row's later pieces are
            // compared with it.
            const auto [it, added] = rows.emplace(fade.cell.y, at);
            EXPECT_EQ(it->second, at) << "row " << fade.cell.y;
        }
        return rows;
    }

    GameRig rig;
    std::int64_t start = 0;
    int piecesBefore = 0;
    int setBefore = 0;
};

TEST_F(FillEffect, EmptyBoardFillsFromTheBottomRowUp) {
    Play(Board8({}));
    // Seven steps of 80 ms bring the top row's start to 560 ms, and its fade of 100 ms ends at
    // 660.
    EXPECT_EQ(RunToEnd(false), 660);
    EXPECT_EQ(rig.pool.fades.size(), 64u);
    const auto rows = RowStarts(true);
    ASSERT_EQ(rows.size(), 8u);
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(rows.at(y), (7 - y) * 80) << "row " << y;
    // Only the view is full.
    EXPECT_EQ(rig.board.PieceCount(), 64);
    EXPECT_EQ(rig.board.PieceAt({0, 0})->alpha, 1.0F);
    EXPECT_TRUE(rig.game->blockDataMap()->Empty());
}

TEST_F(FillEffect, RemovalEmptiesFromTheTopAfterAPauseAndRestoresTheView) {
    Play(Board8({"##", "", "", "", "", "", "", "#"}));
    EXPECT_EQ(RunToEnd(true), 660 + 250 + 660);
    const auto hides = RowStarts(false);
    ASSERT_EQ(hides.size(), 8u);
    // Removal runs in the opposite direction: row 0 starts at 910 ms and row 7 at 1470.
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(hides.at(y), 660 + 250 + y * 80) << "row " << y;
    EXPECT_EQ(rig.board.PieceCount(), piecesBefore);
    EXPECT_EQ(rig.game->blockDataMap()->SetCount(), setBefore);
    // The piece at {0, 0} was there before the effect and must survive; the one at {4, 4} was
    // filler.
    EXPECT_NE(rig.board.PieceAt({0, 0}), nullptr);
    EXPECT_EQ(rig.board.PieceAt({4, 4}), nullptr);
}

TEST_F(FillEffect, FullRowsLeaveNoGapInTheTiming) {
    Play(Board8({"", "", "", "", "", "########", "########", ""}));
    // Rows 5 and 6 have nothing to fill and take no time step, so row 4 follows row 7 after 80 ms.
    // The sixth and last row starts at 400.
    EXPECT_EQ(RunToEnd(false), 5 * 80 + 100);
    const auto rows = RowStarts(true);
    EXPECT_EQ(rows, (std::map<int, std::int64_t>{
                        {7, 0}, {4, 80}, {3, 160}, {2, 240}, {1, 320}, {0, 400}}));
}

TEST_F(FillEffect, OnlyTheTopRowEmptyFadesAtOnce) {
    Play(Board8(
        {"", "########", "########", "########", "########", "########", "########", "########"}));
    EXPECT_EQ(RunToEnd(true), 100 + 250 + 100);
    EXPECT_EQ(RowStarts(true), (std::map<int, std::int64_t>{{0, 0}}));
    // The one row fades in from 0 to 100 ms and starts to fade out after the pause, at 350.
    EXPECT_EQ(RowStarts(false), (std::map<int, std::int64_t>{{0, 350}}));
}

TEST_F(FillEffect, FullBoardCompletesAtOnce) {
    BlockDataMapExtra full(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            full.SetPos(x, y, BlockColor::Red);
    }
    Play(full);
    for (const bool remove : {false, true}) {
        // No frame is stepped here: with no empty cell the task must be complete on return,
        // without even the removal pause.
        engine::Task<void> effect = rig.game->ShowFillBoardFullEffect(remove);
        EXPECT_TRUE(effect.IsCompleted());
        effect.GetResult();
    }
    EXPECT_TRUE(rig.pool.fades.empty());
    EXPECT_EQ(rig.board.PieceCount(), 64);
}

}  // namespace
}  // namespace game_test
