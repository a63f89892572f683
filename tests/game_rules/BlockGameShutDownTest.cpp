// A game shut down (or destroyed) while one of its waits is pending: the wait ends without
// touching the game, the screen or the board view. Run under ASan, these also catch frames that
// resume into freed memory.

#include "engine/async/TaskCanceled.h"
#include "game_rules/fakes/GameRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace game_test {
namespace {

using std::chrono::milliseconds;

// Columns 0, 2, 4 and 6 are full and the gaps between them one cell wide, so the two-wide group
// "##" fits nowhere and a game resumed with it alone is lost.
BlockDataMapExtra StripedBoard() {
    return Board8({"#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.",
                   "#.#.#.#.", "#.#.#.#."});
}

// The calls that a resumed wait would make on the screen and views.
const std::vector<std::string> LateCalls = {"SaveGame",
                                            "AfterLineClear",
                                            "AfterLineClear.Done",
                                            "RefreshBlocksPlaceable",
                                            "ShowGameOver",
                                            "ShowNoSpaceLeftTips",
                                            "RefreshBlockGroups",
                                            "Sound.26",
                                            "ShowRevivalCountDown"};

class ShutDownDuring : public ::testing::Test {
  protected:
    // Shuts the game down, then runs the clock well past every wait.
    void ShutDownAndRunOn() {
        // The log is emptied after ShutDown, so only calls made by a wait that resumes later can
        // show up. Clears are compared with their earlier number because one may have been
        // recorded before the shutdown.
        rig.game->ShutDown();
        rig.log.Clear();
        const std::size_t clearsBefore = rig.clears.size();
        for (int i = 0; i < 300; ++i) {
            rig.frames.Step(GameRig::FrameStep);
            rig.bus.Update();
        }
        EXPECT_TRUE(rig.log.Only(LateCalls).empty());
        EXPECT_EQ(rig.clears.size(), clearsBefore);
        EXPECT_EQ(rig.board.PieceCount(), 0);
    }
    // Fills the gap at (7, 0) to complete row 0 and stops in RoundSettle. Which wait the turn is
    // then in depends on presentation.frames and afterClearDelayMs, so a test sets them before
    // calling this.
    void StartClear() {
        rig.Start(GameRig::Resume(Board8({"#######."}),
                                  BlockGroupDataList{Group({"#"}), Group({"#"}), nullptr}));
        rig.Frame();
        rig.DragTo(0, {7, 0});
        rig.Frames(2);
        ASSERT_EQ(rig.game->State(), GameState::RoundSettle);
    }
    // Ends the game (the revival already used) so that the loss presentation runs.
    void StartLoss() {
        GameStateClassicSerializableData data =
            GameRig::Resume(StripedBoard(), BlockGroupDataList{Group({"##"}), nullptr, nullptr});
        data.Snapshot->RevivalCount = 1;
        rig.Start(data);
        rig.Frame();
        // The state is already End while the loss presentation still waits, so the tests tell how
        // far it has come by the clock or the log, not by the state.
        ASSERT_EQ(rig.game->State(), GameState::End);
    }
    GameRig rig;
};

TEST_F(ShutDownDuring, InitEndsCanceledWithoutFillingTheSlots) {
    rig.board.initFrames = 5;
    // Board set-up takes 5 frames and only 1 runs before the shutdown. The task is kept so that
    // its end can be read: GetResult must throw TaskCanceled, not return as if set-up had
    // succeeded.
    engine::Task<void> init = rig.InitOnly();
    rig.Frame();
    ASSERT_FALSE(init.IsCompleted());
    rig.game->ShutDown();
    rig.log.Clear();
    rig.Frames(10);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_THROW(init.GetResult(), engine::TaskCanceled);
    EXPECT_TRUE(rig.log.Only(LateCalls).empty());
    EXPECT_EQ(rig.script.generateCalls, 0);
    EXPECT_EQ(rig.game->State(), GameState::End);
}

TEST_F(ShutDownDuring, TheClearPresentation) {
    // Far longer than the two frames StartClear runs, so the shutdown falls into the presentation.
    // The combo has already risen from -1 to 0 and keeps that value.
    rig.ui.presentation.frames = 20;
    StartClear();
    ShutDownAndRunOn();
    EXPECT_EQ(rig.game->ComboCount(), 0);
}

TEST_F(ShutDownDuring, TheAfterClearStep) {
    rig.game->afterClearDelayMs = 300;
    StartClear();
    // Three more frames pass the presentation and enter the 300 ms step. AfterLineClear is logged
    // by then; AfterLineClear.Done must not follow.
    rig.Frames(3);
    ASSERT_TRUE(rig.log.Has("AfterLineClear"));
    ShutDownAndRunOn();
}

TEST_F(ShutDownDuring, TheGameOverPause) {
    StartLoss();
    rig.Run(milliseconds(200));
    ShutDownAndRunOn();
}

TEST_F(ShutDownDuring, TheGameOverFill) {
    StartLoss();
    rig.Run(milliseconds(600));
    ASSERT_TRUE(rig.log.Has("ShowNoSpaceLeftTips"));
    ShutDownAndRunOn();
}

TEST_F(ShutDownDuring, TheFillEffectWithRemoval) {
    rig.Start(GameRig::Resume(Board8({}), BlockGroupDataList{Group({"#"}), nullptr, nullptr}));
    rig.Frame();
    engine::Task<void> effect = rig.game->ShowFillBoardFullEffect(true);
    rig.Run(milliseconds(800));
    ASSERT_FALSE(effect.IsCompleted());
    ShutDownAndRunOn();
    ASSERT_TRUE(effect.IsCompleted());
    EXPECT_THROW(effect.GetResult(), engine::TaskCanceled);
    // After shutdown the effect refuses to start.
    engine::Task<void> late = rig.game->ShowFillBoardFullEffect(false);
    // No frame runs between the call and GetResult, so the refusal is already in the task when it
    // is returned.
    EXPECT_THROW(late.GetResult(), engine::TaskCanceled);
}

TEST_F(ShutDownDuring, RevivalOfAShutDownGameIsIgnored) {
    StartLoss();
    rig.game->ShutDown();
    rig.log.Clear();
    rig.game->Revival();
    // The loss had already set End, so the state alone would not show that the call was ignored;
    // the untouched revivalCalls does.
    EXPECT_EQ(rig.script.revivalCalls, 0);
    EXPECT_TRUE(rig.log.Only(LateCalls).empty());
    EXPECT_EQ(rig.game->State(), GameState::End);
}

// The screen drops the game object while a sequence still waits: the frames go with it.
struct DestroyCase {
    const char* name;
    int presentationFrames;
    int afterClearDelayMs;
};

class DestroyedDuring : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(DestroyedDuring, ClearSequenceGoesWithTheGame) {
    GameRig rig;
    rig.ui.presentation.frames = GetParam().presentationFrames;
    rig.game->afterClearDelayMs = GetParam().afterClearDelayMs;
    rig.Start(GameRig::Resume(Board8({"#######."}),
                              BlockGroupDataList{Group({"#"}), Group({"#"}), nullptr}));
    rig.Frame();
    rig.DragTo(0, {7, 0});
    rig.Frames(4);
    ASSERT_EQ(rig.game->State(), GameState::RoundSettle);
    rig.game->ShutDown();
    // The rig outlives the game, so its scheduler can still be stepped. A pending count of 0 at
    // the end shows that no wait was left to resume into the destroyed game.
    rig.game.reset();
    rig.log.Clear();
    for (int i = 0; i < 100; ++i)
        rig.frames.Step(GameRig::FrameStep);
    EXPECT_TRUE(rig.log.Only(LateCalls).empty());
    EXPECT_EQ(rig.frames.Scheduler().PendingWaitCount(), 0u);
}

// After the test's four frames, 20 presentation frames leave the game in the presentation, while 1
// frame and 500 ms leave it in the after-clear wait.
INSTANTIATE_TEST_SUITE_P(Waits, DestroyedDuring,
                         ::testing::Values(DestroyCase{"Presentation", 20, 0},
                                           DestroyCase{"AfterClear", 1, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestroyedDuringLoss, GameOverSequenceGoesWithTheGame) {
    GameRig rig;
    GameStateClassicSerializableData data =
        GameRig::Resume(StripedBoard(), BlockGroupDataList{Group({"##"}), nullptr, nullptr});
    data.Snapshot->RevivalCount = 1;
    rig.Start(data);
    rig.Frame();
    rig.Run(milliseconds(600));
    // No ShutDown comes first, unlike in the clear test: destroying the game must by itself drop
    // the waits of the loss sequence.
    rig.game.reset();
    rig.log.Clear();
    for (int i = 0; i < 200; ++i)
        rig.frames.Step(GameRig::FrameStep);
    EXPECT_FALSE(rig.log.Has("ShowGameOver"));
    EXPECT_EQ(rig.frames.Scheduler().PendingWaitCount(), 0u);
}

}  // namespace
}  // namespace game_test
