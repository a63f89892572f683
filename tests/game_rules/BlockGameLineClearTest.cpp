/*
 * Tests what a turn does when a dropped group completes rows or columns. Play resumes a game from
 * a drawn board and must come first; PlaceAndSettle then drops a group and runs frames until the
 * game is back in Playing. The outcome is read from the game's map, the recorded clears,
 * presentations and saves, and the order of names in rig.log. The order held to is presentation,
 * rows, columns, after-clear step, save, and a failing step must not stop the turn.
 */
#include "engine/core/Log.h"
#include "game_rules/fakes/GameRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_test {
namespace {

// Row 3 full but for (5, 3), column 5 full but for (5, 3), with treasures on the row.
BlockDataMapExtra CrossBoard() {
    // The string index is y and the character index is x, so the one gap in string 3 is (5, 3),
    // and a single cell dropped there completes both lines.
    return Board8({".....#..", ".....#..", ".....#..", "12345.##", ".....#..", ".....#..",
                   ".....#..", ".....#.."});
}

class LineClear : public ::testing::Test {
  protected:
    void Play(const BlockDataMapExtra& board, BlockGroupDataList slots,
              std::optional<int> combo = std::nullopt) {
        GameStateClassicSerializableData data = GameRig::Resume(board, std::move(slots));
        if (combo) data.Snapshot->Combo = *combo;
        rig.Start(data);
        rig.Frame();
        ASSERT_EQ(rig.game->State(), GameState::Playing);
        // Drops what start-up logged, so that later checks such as a SaveGame count of 1 cover
        // only the turn under test.
        rig.log.Clear();
    }
    // Drops the group and runs frames until the turn has settled.
    void PlaceAndSettle(int slot, Vector2Int cell) {
        rig.DragTo(slot, cell);
        ASSERT_GT(rig.game->PlaceCount(), 0);
        rig.Frame();
        // One frame has run before the state is looked at, then at most 20 more follow. The cap
        // keeps a turn that never settles from hanging the run.
        for (int i = 0; i < 20 && rig.game->State() != GameState::Playing; ++i)
            rig.Frame();
    }
    GameRig rig;
};

TEST_F(LineClear, RowAndColumnThroughOneCellBothClear) {
    Play(CrossBoard(), {Group({"#"}), Group({"#"}), nullptr});
    PlaceAndSettle(0, {5, 3});

    const BlockDataMapExtra& map = *rig.game->blockDataMap();
    EXPECT_TRUE(map.Empty());
    for (int i = 0; i < 8; ++i) {
        for (const Vector2Int cell : {Vector2Int(i, 3), Vector2Int(5, i)}) {
            EXPECT_FALSE(map.HasSet(cell));
            EXPECT_EQ(map.GetPosColor(cell), BlockColor::None);
            EXPECT_EQ(map.GetExt(cell).ItemId, 0);
        }
    }
    ASSERT_EQ(rig.clears.size(), 1u);
    // Lines are counted, not cells: row 3 and column 5 make 2, which at ten points each gives the
    // scoreAdd of 20 below.
    EXPECT_EQ(rig.clears[0].clearCount, 2);
    ASSERT_EQ(rig.ui.presentations.size(), 1u);
    const PresentationRecord& shown = rig.ui.presentations[0];
    EXPECT_EQ(shown.rows, std::vector<int>{3});
    EXPECT_EQ(shown.columns, std::vector<int>{5});
    EXPECT_EQ(shown.cells, (std::vector<Vector2Int>{{5, 3}}));
    EXPECT_EQ(shown.scoreAdd, 20);
    EXPECT_TRUE(shown.linesOccupied);
    EXPECT_EQ(rig.board.PieceCount(), 0);
}

TEST_F(LineClear, RowsClearBeforeColumnsOnceThePresentationHasEnded) {
    Play(CrossBoard(), {Group({"#"}), Group({"#"}), nullptr});
    PlaceAndSettle(0, {5, 3});
    // The row pass frees its eight cells first; the column pass then frees the other seven
    // and (5, 3) again.
    const std::vector<Vector2Int>& freed = rig.game->Recording().freed;
    // Fatal, because the loops below index up to 15. As both passes free the shared cell, (5, 3)
    // stands at index 5 and again at 8 + 3 = 11.
    ASSERT_EQ(freed.size(), 16u);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(freed[static_cast<std::size_t>(x)], Vector2Int(x, 3));
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(freed[static_cast<std::size_t>(8 + y)], Vector2Int(5, y));
    EXPECT_EQ(rig.log.Only({"CreateClearLineEffect", "Presentation.Done", "AfterLineClear",
                            "AfterLineClear.Done", "SaveGame"}),
              (std::vector<std::string>{"CreateClearLineEffect", "Presentation.Done",
                                        "AfterLineClear", "AfterLineClear.Done", "SaveGame"}));
    // The after-clear step already saw the lines gone.
    EXPECT_EQ(rig.game->setCountAfterClear, 0);
}

// A clearing placement is not saved on its own: its board holds full lines, which a game
// resumed from it would keep unscored. The only save of the turn follows the clear.
TEST_F(LineClear, AClearingTurnIsSavedOnlyAfterTheAfterClearStep) {
    Play(CrossBoard(), {Group({"#"}), Group({"#"}), nullptr});
    // The delay holds the turn inside the after-clear step, long enough to see that no save has
    // been made yet.
    rig.game->afterClearDelayMs = 200;
    rig.DragTo(0, {5, 3});
    rig.Frames(2 + 3);
    EXPECT_EQ(rig.log.Count("SaveGame"), 0u);
    EXPECT_EQ(rig.game->State(), GameState::RoundSettle);
    rig.Run(std::chrono::milliseconds(200));
    EXPECT_EQ(rig.log.Count("SaveGame"), 1u);
    const SaveRecord& save = rig.ui.saves.back();
    // The first clearing turn has raised the combo from -1 to 0 before the save, and (0, 3), full
    // at the start, is already empty in it.
    EXPECT_EQ(save.comboCount, 0);
    EXPECT_EQ(save.comboMissPlaceCount, 0);
    EXPECT_FALSE(save.board.At(0, 3));
    EXPECT_EQ(rig.game->State(), GameState::Playing);
}

TEST_F(LineClear, PlacementWithoutALineSettlesWithoutRecordOrExtraSave) {
    Play(Board8({}), {Group({"#"}), Group({"#"}), nullptr});
    PlaceAndSettle(0, {0, 0});
    EXPECT_TRUE(rig.clears.empty());
    EXPECT_EQ(rig.log.Count("SaveGame"), 1u);
    EXPECT_FALSE(rig.log.Has("CreateClearLineEffect"));
    EXPECT_EQ(rig.game->ComboCount(), -1);
}

TEST_F(LineClear, ComboRisesFromMinusOneOnTheFirstClearingTurnAndOnePerTurn) {
    // Rows 0 to 2 each lack only x = 7, so a cell at (7, 0), (7, 1) or (7, 2) clears one row per
    // turn.
    Play(Board8({"#######.", "#######.", "#######."}), {Group({"#"}), Group({"#"}), Group({"#"})});
    PlaceAndSettle(0, {7, 0});
    EXPECT_EQ(rig.game->ComboCount(), 0);
    // Misses between clearing turns do not break a combo of 0.
    PlaceAndSettle(1, {0, 5});
    PlaceAndSettle(2, {2, 6});
    EXPECT_EQ(rig.game->ComboMissPlaceCount(), 2);
    // All three slots are spent by now, so this drop relies on a refill. The clear raises the
    // combo from 0 to 1 and sets the two misses back to 0.
    PlaceAndSettle(0, {7, 1});
    EXPECT_EQ(rig.game->ComboCount(), 1);
    EXPECT_EQ(rig.game->ComboMissPlaceCount(), 0);
    PlaceAndSettle(1, {7, 2});
    ASSERT_EQ(rig.clears.size(), 3u);
    EXPECT_EQ(rig.clears[0].comboCount, 0);
    EXPECT_EQ(rig.clears[1].comboCount, 1);
    EXPECT_EQ(rig.clears[2].comboCount, 2);
    // The presentation is handed the raised combo.
    EXPECT_EQ(rig.ui.presentations[2].comboCount, 2);
}

TEST_F(LineClear, MatchLineScoreIsTenPerLine) {
    Play(Board8({}), {Group({"#"}), nullptr, nullptr});
    // The board is empty, so the score rests only on how many lines are passed: 2 + 1 lines make
    // 30.
    EXPECT_EQ(rig.game->CalcMatchLineScore({1, 2}, {4}), 30);
    EXPECT_EQ(rig.game->CalcMatchLineScore({}, {}), 0);
}

// One failing step per case, with the message expected in the log. The name becomes part of the
// test name, so it must be unique and hold only letters, digits or underscores.
struct FailureCase {
    const char* name;
    bool presentationFails;
    bool presentationThrows;
    bool afterClearFails;
    const char* logged;
};

class FailingClearStep : public LineClear, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingClearStep, IsLoggedAndTheTurnStillClearsSavesAndSettles) {
    const FailureCase c = GetParam();
    Play(CrossBoard(), {Group({"#"}), Group({"#"}), nullptr});
    rig.ui.presentation.fails = c.presentationFails;
    rig.ui.presentation.throws = c.presentationThrows;
    rig.game->afterClearFails = c.afterClearFails;
    engine::ScopedLogCapture logs;
    PlaceAndSettle(0, {5, 3});
    EXPECT_TRUE(logs.Contains(c.logged));
    EXPECT_EQ(rig.game->State(), GameState::Playing);
    EXPECT_TRUE(rig.game->blockDataMap()->Empty());
    EXPECT_EQ(rig.log.Count("SaveGame"), 1u);
    EXPECT_EQ(rig.clears.size(), 1u);
    // The next turn plays normally.
    rig.ui.presentation = {};
    rig.game->afterClearFails = false;
    PlaceAndSettle(1, {0, 0});
    EXPECT_EQ(rig.game->PlaceCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingClearStep,
                         ::testing::Values(FailureCase{"PresentationFails", true, false, false,
                                                       "line clear presentation failed"},
                                           FailureCase{"PresentationCannotBeMade", false, true,
                                                       false, "line clear presentation failed"},
                                           FailureCase{"AfterClearFails", false, false, true,
                                                       "after-clear step failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineClear, PiecesHandedBackByTheModeAreHiddenAndReleasedOnceTheTurnSettles) {
    Play(Board8({"#######.", "......#."}), {Group({"#"}), nullptr, nullptr});
    // A piece off the cleared line, so the presentation does not take it.
    rig.game->recycleCells = {{6, 1}};
    rig.game->afterClearDelayMs = 100;
    FakePiece* piece = rig.board.PieceAt({6, 1});
    ASSERT_NE(piece, nullptr);
    rig.DragTo(0, {7, 0});
    rig.Frames(5);
    ASSERT_EQ(rig.game->State(), GameState::RoundSettle);
    EXPECT_FALSE(piece->active);
    // Taken during the wait, since pieces of the cleared line may already be back in the pool. The
    // difference of 1 after settling is then the handed-back piece alone.
    const std::size_t releasedDuringClear = rig.pool.Released();
    rig.Run(std::chrono::milliseconds(100));
    ASSERT_EQ(rig.game->State(), GameState::Playing);
    EXPECT_EQ(rig.pool.Released(), releasedDuringClear + 1);
}

}  // namespace
}  // namespace game_test
