/*
 * Drives a game through pick, move and drop gestures and checks what reaches the board, the slots,
 * the save, the sounds and the event bus. The Drag fixture owns one GameRig, whose fakes record
 * the calls the game makes, and the parameterised fixtures inherit it. Play brings a resumed game
 * to Playing; a drop there either commits the group to board and model or sends it back to its
 * slot with the cancel sound. Clearing lines and settling the turn happen in later frames, so a
 * test that depends on them must step the rig after its drop.
 */
#include "engine/core/Log.h"
#include "game_rules/fakes/GameRig.h"
#include "support/ParamName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_test {
namespace {

using Velmora::scripts::Constant::SoundType;

// A started, playing game on the given board with the given slots.
class Drag : public ::testing::Test {
  protected:
    // The single frame takes the game from Started to Playing. Log and sounds are emptied last, so
    // whatever start-up recorded is gone and a test's counts begin at its first gesture. ASSERT_EQ
    // needs a void function, and a failure leaves Play early without ending the test that called
    // it.
    void Play(const BlockDataMapExtra& board, BlockGroupDataList slots) {
        rig.Start(GameRig::Resume(board, std::move(slots)));
        rig.Frame();
        ASSERT_EQ(rig.game->State(), GameState::Playing);
        rig.log.Clear();
        rig.sound.played.clear();
    }
    int Count(SoundType type) const {
        return static_cast<int>(std::count(rig.sound.played.begin(), rig.sound.played.end(), type));
    }
    GameRig rig;
};

// The shape fills (1,0), (0,1) and (1,1) and leaves its own (0,0) empty, yet that empty corner is
// the cell whose position decides where the group lands.
TEST_F(Drag, EmptyTopLeftCellStillAnchorsTheShape) {
    Play(Board8({}), {Group({".#", "##"}), nullptr, nullptr});
    rig.Pick(0);
    // Anchor just left of the first column: all filled cells would be over the board, but the
    // anchor is over no cell.
    rig.MoveTo(Vector2(-Pitch, 0.0F));
    EXPECT_TRUE(rig.board.ghosts.empty());
    rig.MoveTo(CellCentre({0, 0}));
    // Ghosts come column by column: x ascending, then y. SetCells below lists the placed cells in
    // the same order, so both comparisons depend on it.
    EXPECT_EQ(rig.board.ghosts, (std::vector<Vector2Int>{{0, 1}, {1, 0}, {1, 1}}));
    rig.Drop(CellCentre({0, 0}));
    // The board cell under the empty corner must stay free, or later groups would be refused
    // there.
    EXPECT_FALSE(rig.game->blockDataMap()->HasSet(0, 0));
    EXPECT_TRUE(rig.game->blockDataMap()->HasSet(1, 0));
    EXPECT_TRUE(rig.game->blockDataMap()->HasSet(0, 1));
    EXPECT_TRUE(rig.game->blockDataMap()->HasSet(1, 1));
    EXPECT_EQ(rig.game->SetCells().Items(), (std::vector<Vector2Int>{{0, 1}, {1, 0}, {1, 1}}));
}

// One drop point at which a 2x2 group cannot be placed on an empty board; the name becomes the
// test's suffix.
struct NoFitCase {
    const char* name;
    Vector2 point;
};

class DragNoFit : public Drag, public ::testing::WithParamInterface<NoFitCase> {};

TEST_P(DragNoFit, GroupGoesBackWithTheCancelSound) {
    Play(Board8({}), {Group({"##", "##"}), nullptr, nullptr});
    rig.Pick(0);
    rig.MoveTo(GetParam().point);
    // The move already finds no fit, so no ghost promises a placement that the drop would then
    // refuse.
    EXPECT_TRUE(rig.board.ghosts.empty());
    rig.Drop(GetParam().point);
    EXPECT_EQ(rig.game->PlaceCount(), 0);
    EXPECT_TRUE(rig.game->blockDataMap()->Empty());
    // A refused drop has to undo the pick completely: the group returns once, the sound plays once
    // and the selection is released. A selection left behind would block the next pick.
    EXPECT_EQ(rig.Slot(0).returns, 1);
    EXPECT_EQ(Count(SoundType::PlaceCancel), 1);
    EXPECT_EQ(rig.game->slotSelected(), nullptr);
}

// The group covers two columns and two rows, so an anchor at {7, 0} would need column 8 and one at
// {0, 7} would need row 8 on a board whose indexes end at 7. Half a pitch to the right of {0, 0}
// lies midway between two cells and counts as neither.
INSTANTIATE_TEST_SUITE_P(Positions, DragNoFit,
                         ::testing::Values(NoFitCase{"PastTheRightEdge", CellCentre({7, 0})},
                                           NoFitCase{"PastTheBottomEdge", CellCentre({0, 7})},
                                           NoFitCase{"InTheGapBetweenCells",
                                                     Vector2(Pitch * 0.5F, 0.0F)},
                                           NoFitCase{"OffTheBoard", Vector2(-50.0F, 50.0F)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drag, OccupiedCellMeansNoFit) {
    // With the anchor at {0, 0} the first cell is free and the second falls on the occupied {1,
    // 0}. One blocked cell refuses the whole group.
    Play(Board8({".#"}), {Group({"##"}), nullptr, nullptr});
    rig.DragTo(0, {0, 0});
    EXPECT_EQ(rig.game->PlaceCount(), 0);
    EXPECT_EQ(Count(SoundType::PlaceCancel), 1);
}

TEST_F(Drag, BusyDisabledOrAlreadySelectedSlotsAreIgnoredSilently) {
    Play(Board8({}), {Group({"#"}), Group({"#"}), Group({"#"})});
    // Each slot stands for one reason to ignore a pick: slot 0 is busy, the group in slot 1 is
    // disabled, and slot 2 is picked a second time while it is already selected.
    rig.Slot(0).busy = true;
    rig.Slot(1).Group()->disabled = true;
    rig.Pick(0);
    rig.Pick(1);
    EXPECT_EQ(rig.game->slotSelected(), nullptr);
    rig.Pick(2);
    rig.Pick(2);
    EXPECT_EQ(rig.game->slotSelected(), &rig.Slot(2));
    // Two picks of slot 2 give one select call and one sound, so a repeated pointer event does not
    // restart the drag.
    EXPECT_EQ(rig.Slot(2).selects, 1);
    EXPECT_EQ(Count(SoundType::PickBlock), 1);
    // While dragged, the group view hangs under the board's drag container instead of its slot.
    EXPECT_EQ(rig.Slot(2).Group()->parent, &rig.board.dragContainer);
    // A null slot leaves the present selection alone rather than clearing it.
    rig.game->OnBlockSelect(nullptr, Vector2());
    EXPECT_EQ(rig.game->slotSelected(), &rig.Slot(2));
}

TEST_F(Drag, MoveShowsTheGhostAndTheLinesItWouldComplete) {
    Play(Board8({"###.####", "....#"}), {Group({"#", "#"}), nullptr, nullptr});
    rig.Pick(0);
    rig.MoveTo(CellCentre({3, 0}));
    // The vertical group fills the gap in row 0 and reaches into row 1. Row 0 then has eight
    // cells, while column 3 has just two, so the row list holds 0 and the column list stays empty.
    EXPECT_EQ(rig.board.ghosts, (std::vector<Vector2Int>{{3, 0}, {3, 1}}));
    EXPECT_EQ(rig.game->PreviewFullRowIndexes(), std::vector<int>{0});
    EXPECT_TRUE(rig.game->PreviewFullColumnIndexes().empty());
    // Only the pieces already on the board are highlighted, in the group's colour.
    EXPECT_EQ(rig.board.highlighted.size(), 7u);
    EXPECT_EQ(rig.board.highlightColor, BlockColor::Green);
    // Moving on over no cell removes both previews and keeps the lines.
    rig.MoveTo(Vector2(-50.0F, 50.0F));
    EXPECT_TRUE(rig.board.ghosts.empty());
    EXPECT_TRUE(rig.board.highlighted.empty());
    // The line indexes outlive the visible preview. Code that reads them must not take a non-empty
    // list as a sign that a ghost is showing.
    EXPECT_EQ(rig.game->PreviewFullRowIndexes(), std::vector<int>{0});
    // Without a camera the group stays where it was.
    rig.game->OnDragMove(PointerEventData{CellCentre({5, 5}), nullptr});
    EXPECT_EQ(rig.Slot(0).Group()->position, Vector2(-50.0F, 50.0F));
}

// Check does more than answer whether the group fits: it also leaves behind the mapping from group
// cells to board cells that ContainBoardCells and BlockPosMap read. Their answers therefore belong
// to the latest Check.
TEST_F(Drag, CheckerKnowsTheBoardCellsOfItsLastTest) {
    Play(Board8({}), {Group({"##", ".#"}), nullptr, nullptr});
    BlockGroupOverBoardInfo& checker = *rig.game->BlockGroupOverBoardChecker();
    FakeBlockGroup& view = *rig.Slot(0).Group();
    view.position = CellCentre({2, 2});
    ASSERT_TRUE(checker.Check(view, *rig.game->blockDataMap()));
    // Anchored at {2, 2}, the filled cells (0,0), (1,0) and (1,1) land on {2, 2}, {3, 2} and {3,
    // 3}. {2, 3} lies under the empty cell of the shape, so a list that names it fails although
    // {2, 2} is covered.
    const std::vector<Vector2Int> covered{{2, 2}, {3, 3}};
    const std::vector<Vector2Int> notCovered{{2, 2}, {2, 3}};
    EXPECT_TRUE(checker.ContainBoardCells(covered));
    EXPECT_FALSE(checker.ContainBoardCells(notCovered));
    // An empty list asks for no cell at all and is therefore contained.
    EXPECT_TRUE(checker.ContainBoardCells({}));
    // From {7, 7} the second column would be column 8. The failed Check must empty the mapping, or
    // the cells of the earlier success would still be reported as covered.
    view.position = CellCentre({7, 7});
    EXPECT_FALSE(checker.Check(view, *rig.game->blockDataMap()));
    EXPECT_TRUE(checker.BlockPosMap().empty());
    EXPECT_FALSE(checker.ContainBoardCells(covered));
}

TEST_F(Drag, PlaceBlockCommitsInItsOrder) {
    auto group = Group({"#", "#"});
    // Only the lower cell carries an item, which shows that extras travel with their own cell:
    // group cell (0,1) ends up at {2, 4} with ItemId 7, and {2, 3} keeps 0.
    group->MutableBlocksData().SetExt(0, 1, BlockGameDataExtra{7});
    Play(Board8({}), {group, Group({"#"}), nullptr});
    // The pointers are taken before the drop because the slot has no group view afterwards. The
    // board must hold these very piece objects, moved over from the group and not created anew.
    FakePiece* top = static_cast<FakePiece*>(rig.Slot(0).Group()->blocks[0]);
    FakePiece* bottom = static_cast<FakePiece*>(rig.Slot(0).Group()->blocks[1]);

    rig.Pick(0);
    rig.MoveTo(CellCentre({2, 3}));
    rig.game->OnDragEnd(PointerEventData{CellCentre({2, 3}), &rig.camera});

    EXPECT_EQ(rig.game->PlaceCount(), 1);
    EXPECT_EQ(rig.board.PieceAt({2, 3}), top);
    EXPECT_EQ(rig.board.PieceAt({2, 4}), bottom);
    const BlockDataMapExtra& map = *rig.game->blockDataMap();
    EXPECT_EQ(map.GetPosColor({2, 3}), BlockColor::Green);
    EXPECT_EQ(map.GetExt({2, 4}).ItemId, 7);
    EXPECT_EQ(map.GetExt({2, 3}).ItemId, 0);
    EXPECT_EQ(rig.game->BlockGroupDataArray()->at(0), nullptr);
    // A placement that completes no line counts as a miss.
    EXPECT_EQ(rig.game->ComboMissPlaceCount(), 1);
    // Slot0.Return is in the filter but not in the expected list, so the comparison also proves
    // that a placed group is not sent back.
    EXPECT_EQ(rig.log.Only({"OnBlockGroupPlace", "Sound.4", "SaveGame", "Slot0.OnPlace",
                            "OnBlockPlaced", "Slot0.Return"}),
              (std::vector<std::string>{"OnBlockGroupPlace", "Sound.4", "SaveGame", "Slot0.OnPlace",
                                        "OnBlockPlaced"}));
    // The save shows the group on the board and its slot empty; the record waits for the bus.
    ASSERT_EQ(rig.ui.saves.size(), 1u);
    EXPECT_TRUE(rig.ui.saves[0].board.At(2, 4));
    EXPECT_EQ(rig.ui.saves[0].slotFilled, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rig.ui.saves[0].placeCount, 1);
    EXPECT_EQ(rig.bus.QueuedCount(), 1u);
    EXPECT_TRUE(rig.placements.empty());
    rig.bus.Update();
    EXPECT_EQ(rig.placements, std::vector<int>{1});
    EXPECT_EQ(rig.Slot(0).Group(), nullptr);
    EXPECT_FALSE(rig.Slot(0).visible);
    EXPECT_TRUE(rig.board.ghosts.empty());
    EXPECT_EQ(rig.game->slotSelected(), nullptr);

    // The pointer going up repeats the end: nothing more happens.
    rig.game->OnDragEnd(PointerEventData{CellCentre({2, 3}), &rig.camera});
    EXPECT_EQ(rig.game->PlaceCount(), 1);
    EXPECT_EQ(Count(SoundType::PlaceCancel), 0);
}

TEST_F(Drag, PlacementCountContinuesAfterAResume) {
    GameStateClassicSerializableData data =
        GameRig::Resume(Board8({}), BlockGroupDataList{Group({"#"}), nullptr, nullptr});
    // The record carries the running total and not the count since the resume: 41 restored plus
    // this placement gives 42.
    data.Snapshot->PlaceCount = 41;
    rig.Start(data);
    rig.Frame();
    rig.DragTo(0, {0, 0});
    rig.bus.Update();
    EXPECT_EQ(rig.placements, std::vector<int>{42});
}

TEST_F(Drag, DropOutsidePlayingIsCancelled) {
    Play(Board8({"#######."}), {Group({"#"}), Group({"#"}), Group({"#"})});
    // Filling {7, 0} completes row 0, and the five presentation frames keep the game in
    // RoundSettle long enough for a second drag to be tried there.
    rig.ui.presentation.frames = 5;
    rig.DragTo(0, {7, 0});
    rig.Frames(2);
    ASSERT_EQ(rig.game->State(), GameState::RoundSettle);
    // {3, 3} is free and the group would fit, so the state alone is the reason for the refusal.
    rig.DragTo(1, {3, 3});
    EXPECT_EQ(rig.game->PlaceCount(), 1);
    EXPECT_FALSE(rig.game->blockDataMap()->HasSet(3, 3));
    EXPECT_EQ(rig.Slot(1).returns, 1);
    EXPECT_EQ(Count(SoundType::PlaceCancel), 1);
}

TEST_F(Drag, GroupPickedDuringTheClearAndDroppedLaterWithoutAMoveIsPlaced) {
    Play(Board8({"#######.", "#######."}), {Group({"#", "#"}), Group({"#"}), nullptr});
    // The two-cell group completes rows 0 and 1. With three presentation frames the game is back
    // in Playing on the fifth frame after the drop, which the steps of 2 and 3 frames below add up
    // to.
    rig.ui.presentation.frames = 3;
    rig.DragTo(0, {7, 0});
    rig.Frames(2);
    ASSERT_EQ(rig.game->State(), GameState::RoundSettle);
    rig.Pick(1);
    // A pick is accepted during the clear, but a move shows no ghost until play goes on.
    rig.MoveTo(CellCentre({4, 4}));
    EXPECT_TRUE(rig.board.ghosts.empty());
    rig.Frames(3);
    ASSERT_EQ(rig.game->State(), GameState::Playing);
    // No move has run since play resumed, so the drop must find the fit on its own and cannot
    // depend on an earlier ghost.
    rig.game->OnDragEnd(PointerEventData{CellCentre({4, 4}), &rig.camera});
    EXPECT_EQ(rig.game->PlaceCount(), 2);
    EXPECT_TRUE(rig.game->blockDataMap()->HasSet(4, 4));
}

TEST_F(Drag, DropThatCompletesALineClearsItAfterASecondDropIsRefusedInTheSameFrame) {
    Play(Board8({"#######."}), {Group({"#"}), Group({"#"}), nullptr});
    rig.DragTo(0, {7, 0});
    // Before the next frame step the first placement still owns the lines to clear.
    rig.DragTo(1, {0, 5});
    EXPECT_EQ(rig.game->PlaceCount(), 1);
    EXPECT_EQ(rig.Slot(1).returns, 1);
    // Row 0 must still be listed after the refused drag. A preview for {0, 5} completes nothing;
    // had it replaced the list, the next frame would have no line to clear.
    EXPECT_EQ(rig.game->PreviewFullRowIndexes(), std::vector<int>{0});
    rig.Frames(6);
    ASSERT_EQ(rig.clears.size(), 1u);
    EXPECT_EQ(rig.clears[0].clearCount, 1);
}

TEST_F(Drag, GroupViewWhosePiecesDoNotMatchItsCellsIsNotPlaced) {
    Play(Board8({}), {Group({"##"}), nullptr, nullptr});
    FakeBlockGroup& view = *rig.Slot(0).Group();
    // The piece goes back to the pool while the vector still holds its pointer. After pop_back the
    // view has one piece for a group with two cells.
    rig.pool.Release(*view.blocks.back());
    view.blocks.pop_back();
    engine::ScopedLogCapture logs;
    rig.DragTo(0, {0, 0});
    EXPECT_TRUE(logs.Contains("PlaceBlock refused"));
    // The mismatch is found before anything is changed: count, model, board view and slot data all
    // stay as they were, and the group can be dragged again.
    EXPECT_EQ(rig.game->PlaceCount(), 0);
    EXPECT_TRUE(rig.game->blockDataMap()->Empty());
    EXPECT_EQ(rig.board.PieceCount(), 0);
    EXPECT_EQ(Count(SoundType::PlaceCancel), 1);
    EXPECT_EQ(rig.game->BlockGroupDataArray()->at(0), rig.Slot(0).Group()->data);
    // Later frames must not treat the refused drop as a turn to settle.
    rig.Frames(2);
    EXPECT_EQ(rig.game->State(), GameState::Playing);
}

TEST_F(Drag, DragAfterShutDownTouchesNothing) {
    Play(Board8({}), {Group({"#"}), nullptr, nullptr});
    rig.Pick(0);
    // Shutting down in the middle of a drag leaves pointer events still to come. Both the drop of
    // the old drag and a new pick have to be harmless. The model is gone by then, so the checks
    // read just the selection and the count.
    rig.game->ShutDown();
    rig.Drop(CellCentre({0, 0}));
    rig.Pick(0);
    EXPECT_EQ(rig.game->slotSelected(), nullptr);
    EXPECT_EQ(rig.game->PlaceCount(), 0);
}

// --- combo misses

struct MissCase {
    int combo;
    int misses;
    int placements;
    int comboAfter;
    int comboMisses;  // OnComboMiss calls
};

class ComboMiss : public Drag, public ::testing::WithParamInterface<MissCase> {};

TEST_P(ComboMiss, ThirdMissInARowBreaksACombo) {
    const MissCase c = GetParam();
    // Without saved slots the game draws its set during Init, so the snapshot's counters can be
    // changed freely before Start.
    GameStateClassicSerializableData data = GameRig::Resume(Board8({}), std::nullopt);
    data.Snapshot->Combo = c.combo;
    data.Snapshot->ComboMissPlaceCount = c.misses;
    rig.Start(data);
    rig.Frame();
    for (int i = 0; i < c.placements; ++i) {
        // Slots are used in turn. The fourth placement comes back to slot 0 and needs the refill
        // that follows the third, which the two frames after each drag leave time for.
        const int slot = i % 3;
        // Targets on the diagonal keep rows and columns unfinished, so each placement is a miss.
        rig.DragTo(slot, {i, i});
        rig.Frames(2);
        ASSERT_EQ(rig.game->PlaceCount(), i + 1);
    }
    EXPECT_EQ(rig.game->ComboCount(), c.comboAfter);
    // Breaking the combo does not reset the miss counter: with 0 saved misses and 4 placements it
    // ends at 4.
    EXPECT_EQ(rig.game->ComboMissPlaceCount(), c.misses + c.placements);
    EXPECT_EQ(rig.game->comboMisses, c.comboMisses);
}

// A combo of 2 survives two misses and breaks on the third. The fourth reports nothing more, as no
// combo is left. With 2 misses already saved, a single placement is the third. Combos of 0 and -1
// stay as they are and report no miss, even after five.
INSTANTIATE_TEST_SUITE_P(Counts, ComboMiss,
                         ::testing::Values(MissCase{2, 0, 2, 2, 0}, MissCase{2, 0, 3, -1, 1},
                                           MissCase{2, 0, 4, -1, 1}, MissCase{1, 2, 1, -1, 1},
                                           MissCase{0, 0, 5, 0, 0}, MissCase{-1, 0, 5, -1, 0}),
                         [](const auto& info) {
                             const MissCase& c = info.param;
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // and a combo of -1 brings a minus sign, hence the pass through
                             // ParamName.
                             return testsupport::ParamName("Combo" + std::to_string(c.combo) +
                                                           "Misses" + std::to_string(c.misses) +
                                                           "Placements" +
                                                           std::to_string(c.placements));
                         });

}  // namespace
}  // namespace game_test
