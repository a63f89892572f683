// A Classic game played through pointer events on the real views: the drag geometry from the
// press on a slot to the piece standing on its cell.
#include "screens/game/ClassicRig.h"
#include "screens/game/Shapes.h"
#include "screens/game/UIBlockPiece.h"

#include <algorithm>
#include <set>

namespace screens_test {
namespace {

using GameLogic::BlockGroupDataList;
using UI::UIBlockPiece;

// Joins the rig to the test fixture, so each test gets its own game, board, pool and script. The
// helpers compare three things that must agree: the ghosts on the board, the cells set in the
// game's model and the piece views.
class DragPlay : public ClassicRig, public ::testing::Test {
  protected:
    // The cells under the ghosts the board shows now.
    std::set<Vector2Int> GhostCells() const {
        // Cells are found from the ghosts' positions on screen, not from the list the board was
        // given. A ghost that stands on no cell is left out, and two on one cell count once.
        std::set<Vector2Int> cells;
        for (const UIBlockPiece* ghost : board.PreviewBlocks()) {
            const engine::Vector2 at = ghost->Transform().Position().XY();
            if (auto cell = board.TryGetOverCellPos(GameLogic::Vector2(at.x, at.y)))
                cells.insert(*cell);
        }
        return cells;
    }
    std::set<Vector2Int> ModelCells() const {
        std::set<Vector2Int> cells;
        const auto& map = *game->blockDataMap();
        for (int x = 0; x < map.Width(); ++x) {
            for (int y = 0; y < map.Height(); ++y) {
                if (map.HasSet(Vector2Int(x, y))) cells.insert(Vector2Int(x, y));
            }
        }
        return cells;
    }
    // Checks all 64 cells both ways, so a stray piece fails as surely as a missing one. The ASSERT
    // leaves this helper, not the calling test.
    void ExpectPiecesOnExactly(const std::set<Vector2Int>& cells) {
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                UIBlockPiece* piece = board.GetBlockByPos(x, y);
                const bool expected = cells.contains(Vector2Int(x, y));
                ASSERT_EQ(piece != nullptr, expected) << x << "," << y;
                if (piece) {
                    EXPECT_EQ(piece->Transform().Position().XY(), CellCentre({x, y}));
                    EXPECT_TRUE(piece->Active());
                    // Full opacity tells a placed piece from a ghost, which is drawn at 0.6.
                    EXPECT_FLOAT_EQ(piece->Alpha(), 1.0F);
                }
            }
        }
    }
    // Builds a saved game with the given board and offer, so a test can begin mid-game without
    // scripting sets in the factory. The board is copied; the slots are moved in.
    static GameLogic::GameStateClassicSerializableData Resume(
        const GameLogic::BlockDataMapExtra& board, BlockGroupDataList slots) {
        GameLogic::GameStateClassicSerializableData data;
        GameLogic::ClassicGameSnapshotData snapshot;
        snapshot.BoardMap = std::make_shared<GameLogic::BlockDataMapExtra>(board);
        snapshot.BlockGroupDatas = std::move(slots);
        snapshot.GenerateBlockCount = 1;
        data.Snapshot = snapshot;
        return data;
    }
};

// The shape has cells (0, 0), (0, 1) and (1, 1), with y counted downwards, so a target of (3, 4)
// gives (3, 4), (3, 5) and (4, 5). The target (6, 6) is the last one that fits, as the shape then
// reaches (7, 7). The drop is off centre by (40, -30), which is still inside the cell.
TEST_F(DragPlay, AGroupDroppedOnACellLandsExactlyWhereItsGhostsStood) {
    struct Case {
        Vector2Int target;  // the cell under the anchor
        std::set<Vector2Int> cells;
    };
    const std::vector<Case> cases{
        {{3, 4}, {{3, 4}, {3, 5}, {4, 5}}},
        {{0, 0}, {{0, 0}, {0, 1}, {1, 1}}},
        {{6, 6}, {{6, 6}, {6, 7}, {7, 7}}},
    };
    for (const Case& c : cases) {
        factory.sets.push_back({Group({"#.", "##"}), Group({"#"}), Group({"#"})});
        Start();
        // Anywhere inside the target cell counts, not only its centre.
        const engine::Vector2 at = PickAndHold(0, CellCentre(c.target) + engine::Vector2{40, -30});
        EXPECT_EQ(GhostCells(), c.cells) << c.target.x << "," << c.target.y;
        Release(at);
        Steps(3);
        // The same set of cells is expected from the model, the views and the ghosts seen before
        // the release.
        EXPECT_EQ(ModelCells(), c.cells);
        ExpectPiecesOnExactly(c.cells);
        EXPECT_TRUE(board.PreviewBlocks().empty());
        EXPECT_TRUE(slots[0]->Empty());
        // The next game starts from a fresh rig state.
        game->ShutDown();
        // Repeats the wiring of the rig's constructor. The assignment destroys the old game while
        // the screen and the relay still point to it, so no step or pointer event may come before
        // both have been given the new one.
        game = std::make_unique<GameLogic::BlockGameClassic>(
            GameLogic::GameContext{bus, eventPool, sound, account, pool, factory, {}, {}});
        game->SetBoard(board);
        game->SetUI(*screen);
        game->SetClassicUI(*screen);
        screen->SetGame(*game);
        relay.SetDragHandler(game.get());
    }
}

// A press alone lifts the group: it moves to the drag container and grows to full scale before any
// move is sent.
TEST_F(DragPlay, TheLiftedGroupFloatsAboveTheFingerAtFullSize) {
    factory.sets.push_back({Group({"##"}), Group({"#"}), Group({"#"})});
    Start();
    const engine::Vector2 press = SlotCentre(0);
    events.Dispatch(engine::InputEvent::Down(press));
    UI::BlockGroup& group = *GroupIn(0);
    EXPECT_EQ(group.Root()->Parent(), &board.DragContainerObject());
    EXPECT_FLOAT_EQ(group.Container()->Transform().LocalScale().x, 1.0F);
    // Straight above the slot by the distance from the slot to the board's lower-left corner.
    const float lift = press.y - board.LeftCornerWorldPosition().y;
    // The offset is in canvas units. It can be compared with a world distance here because this
    // window has the reference size and the canvas scale is 1.
    EXPECT_FLOAT_EQ(slots[0]->DragOffset().y, std::abs(lift));
    EXPECT_NEAR(group.CenterPosition().x, press.x, 1e-3);
    EXPECT_NEAR(group.CenterPosition().y, press.y + std::abs(lift), 1e-3);

    // It keeps the finger's grip as the finger moves.
    events.Dispatch(engine::InputEvent::Move(press + engine::Vector2{-50, 80}));
    // Both moves are given relative to the press, and the group is expected at the last one plus
    // the lift. A grip that added up the moves would end at (-170, 380) instead of (-120, 300).
    events.Dispatch(engine::InputEvent::Move(press + engine::Vector2{-120, 300}));
    EXPECT_NEAR(group.CenterPosition().x, press.x - 120, 1e-3);
    EXPECT_NEAR(group.CenterPosition().y, press.y + 300 + std::abs(lift), 1e-3);
    Release(press + engine::Vector2{-120, 300});
}

TEST_F(DragPlay, ADropOffTheBoardIsRefusedAndTheGroupEasesBackToItsSlot) {
    factory.sets.push_back({Group({"#"}), Group({"###"}), Group({"#"})});
    Start();
    // Counted before the drag, to show at the end that a refused drop neither loses nor keeps a
    // piece.
    const std::size_t piecesInUse = pool.PiecesInUse();
    // The anchor is 400 units left of column 0. With cells 117 apart the third cell of the group
    // is still 166 units left of it, so no part of the shape is over the board.
    const engine::Vector2 at = PickAndHold(1, CellCentre({0, 0}) + engine::Vector2{-400, 0});
    EXPECT_TRUE(board.PreviewBlocks().empty());
    Release(at);
    // While the group eases back the slot is busy and cannot be picked from again.
    EXPECT_TRUE(slots[1]->IsBusy());
    EXPECT_FALSE(slots[1]->IsDragable());
    // Enough steps for the return to finish, after which parent, position and scale must be those
    // of a resting group.
    Steps(12);
    EXPECT_FALSE(slots[1]->IsBusy());
    UI::BlockGroup& group = *GroupIn(1);
    EXPECT_EQ(group.Root()->Parent(), &slots[1]->GetGameObject().Child(0));
    EXPECT_NEAR(group.CenterPosition().x, SlotCentre(1).x, 1e-3);
    EXPECT_NEAR(group.CenterPosition().y, SlotCentre(1).y, 1e-3);
    EXPECT_FLOAT_EQ(group.Container()->Transform().LocalScale().x, UI::BlockGroup::RestScale);
    EXPECT_TRUE(ModelCells().empty());
    EXPECT_EQ(pool.PiecesInUse(), piecesInUse);
}

TEST_F(DragPlay, ADropOverlappingPiecesIsRefusedAndLeavesTheBoardAsItWas) {
    const auto map = MapFromRows({"", "", "", "...#"}, 8, 8);
    Start(Resume(map, {Group({"##"}), Group({"#"}), Group({"#"})}));
    // The pair would cover (2, 3) and (3, 3), and the second is taken. The free cell gets no ghost
    // either: a preview is for the whole group or not at all.
    const engine::Vector2 at = PickAndHold(0, CellCentre({2, 3}));
    EXPECT_TRUE(board.PreviewBlocks().empty());
    Release(at);
    Steps(12);
    EXPECT_EQ(ModelCells(), (std::set<Vector2Int>{{3, 3}}));
    ExpectPiecesOnExactly({{3, 3}});
    EXPECT_FALSE(slots[0]->Empty());
}

// Row 7 lacks only column 7. The pair anchored on (7, 6) fills it with its lower cell, so the row
// goes and the upper cell stays behind.
TEST_F(DragPlay, ACompletedRowIsPreviewedAndItsPiecesLeaveWithTheModelCells) {
    const auto map = MapFromRows({"", "", "", "", "", "", "", "#######."}, 8, 8);
    Start(Resume(map, {Group({"#", "#"}), Group({"#"}), Group({"#"})}));
    ExpectPiecesOnExactly(ModelCells());
    // Seven pieces on the board and four in the offer make 11. After the clear three are left: the
    // piece on (7, 6) and the two single cells still offered. A ghost that was not given back
    // would raise that number.
    const std::size_t before = pool.PiecesInUse();

    const engine::Vector2 at = PickAndHold(0, CellCentre({7, 6}));
    EXPECT_EQ(GhostCells(), (std::set<Vector2Int>{{7, 6}, {7, 7}}));
    // The row is lit while the group is still held, before the model has changed.
    for (int x = 0; x < 7; ++x)
        EXPECT_TRUE(board.GetBlockByPos(x, 7)->HighLightShown()) << x;
    EXPECT_FALSE(board.GetBlockByPos(0, 7) == nullptr);
    Release(at);
    Steps(40);

    EXPECT_EQ(ModelCells(), (std::set<Vector2Int>{{7, 6}}));
    ExpectPiecesOnExactly({{7, 6}});
    // Eight pieces left the row and went back; the group's two came onto the board.
    EXPECT_EQ(pool.PiecesInUse(), before - 7 - 1);
    EXPECT_FALSE(board.GetBlockByPos(6, 6) != nullptr);
}

TEST_F(DragPlay, ATapLiftsTheGroupAndAReleaseWhereItCannotGoReturnsIt) {
    // The lift takes a tapped group up to the bottom row; that row is taken here.
    const auto map = MapFromRows({"", "", "", "", "", "", "", "#######"}, 8, 8);
    Start(Resume(map, {Group({"#"}), Group({"#"}), Group({"#"})}));
    // Down and up come at the same point with no move between them, so the lift alone decides
    // where the group hovers.
    events.Dispatch(engine::InputEvent::Down(SlotCentre(2)));
    EXPECT_EQ(GroupIn(2)->Root()->Parent(), &board.DragContainerObject());
    const GameLogic::Vector2 anchor = GroupIn(2)->LeftTopPosition();
    // With the board centred over the slots, slot 2 lies 330 units right of the middle and column
    // 6 lies 2.5 * 117 = 292.5. The difference of 37.5 is within the cell, and that cell is taken.
    EXPECT_EQ(board.TryGetOverCellPos(anchor), (Vector2Int{6, 7}));
    events.Dispatch(engine::InputEvent::Up(SlotCentre(2)));
    EXPECT_TRUE(slots[2]->IsBusy());
    Steps(12);
    EXPECT_EQ(ModelCells().size(), 7U);
    EXPECT_TRUE(slots[2]->IsDragable());
}

TEST_F(DragPlay, PressesOffTheSlotsOrBeforeAGameSelectNothing) {
    factory.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    Start();
    // One press is on a board cell, the other near the corner of the screen. Each is followed by a
    // move of 60, so that a drag would have begun had anything been picked.
    for (const engine::Vector2 press : {CellCentre({3, 3}), engine::Vector2{5, 5}}) {
        events.Dispatch(engine::InputEvent::Down(press));
        events.Dispatch(engine::InputEvent::Move(press + engine::Vector2{0, 60}));
        EXPECT_EQ(game->slotSelected(), nullptr);
        events.Dispatch(engine::InputEvent::Up(press + engine::Vector2{0, 60}));
    }
    // Without a handler the relay has no game to pass the press to, so the group must stay under
    // its slot even when the press is on it.
    relay.SetDragHandler(nullptr);
    events.Dispatch(engine::InputEvent::Down(SlotCentre(0)));
    EXPECT_EQ(GroupIn(0)->Root()->Parent(), &slots[0]->GetGameObject().Child(0));
    events.Dispatch(engine::InputEvent::Up(SlotCentre(0)));
}

TEST_F(DragPlay, TheFillEffectAtTheStartLeavesTheBoardEmptyAndEveryPieceBack) {
    factory.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    Start();
    EXPECT_EQ(board.PlacedCount(), 0U);
    // Only the three offered pieces are out of the pool.
    EXPECT_EQ(pool.PiecesInUse(), 3U);
    // Counts pieces built so far, not those in use. At least 64, one for each cell, shows that the
    // fill effect really covered the board before it gave its pieces back.
    EXPECT_GE(pool.PiecesBuilt(), 64U);
}

// A window of half the reference size: the canvas is scaled by 0.5, so screen pixels and canvas
// units differ, and a drop must still land on its ghosts.
class DragPlayOnASmallWindow : public ClassicRig, public ::testing::Test {
  protected:
    DragPlayOnASmallWindow() : ClassicRig({540, 960}) {}
};

// The lift is measured on screen, but the slot stores it in canvas units. At a scale of 0.5 a lift
// of 300 pixels is stored as 600, and the group must still float 300 pixels above the finger.
TEST_F(DragPlayOnASmallWindow, TheLiftIsInCanvasUnitsAndTheDropStillLandsOnItsCell) {
    factory.sets.push_back({Group({"##"}), Group({"#"}), Group({"#"})});
    Start();
    // The factor of two below rests on this scale, so the test stops here if it is different.
    ASSERT_FLOAT_EQ(board.CachedRectTransform().LossyScale().x, 0.5F);
    const engine::Vector2 press = SlotCentre(0);
    events.Dispatch(engine::InputEvent::Down(press));
    const float screenLift = std::abs(press.y - board.LeftCornerWorldPosition().y);
    EXPECT_FLOAT_EQ(slots[0]->DragOffset().y, screenLift * 2.0F);
    // On screen the group floats exactly that far above the finger.
    EXPECT_NEAR(GroupIn(0)->CenterPosition().y, press.y + screenLift, 1e-3);
    events.Dispatch(engine::InputEvent::Up(press));
    Steps(12);
    game->ShutDown();
}

TEST_F(DragPlayOnASmallWindow, ADropOnACellLandsOnThatCell) {
    factory.sets.push_back({Group({"#.", "##"}), Group({"#"}), Group({"#"})});
    Start();
    // The offset is in screen pixels: 20 of them are 40 canvas units at this scale, still inside
    // the cell.
    const engine::Vector2 at = PickAndHold(0, CellCentre({2, 1}) + engine::Vector2{-20, 20});
    Release(at);
    Steps(3);
    const auto& map = *game->blockDataMap();
    EXPECT_TRUE(map.HasSet(Vector2Int(2, 1)));
    EXPECT_TRUE(map.HasSet(Vector2Int(2, 2)));
    EXPECT_TRUE(map.HasSet(Vector2Int(3, 2)));
    // Together with the three cells above, the count rules out any extra cell.
    EXPECT_EQ(map.SetCount(), 3);
    ASSERT_NE(board.GetBlockByPos(3, 2), nullptr);
    EXPECT_EQ(board.GetBlockByPos(3, 2)->Transform().Position().XY(), CellCentre({3, 2}));
}

}  // namespace
}  // namespace screens_test
