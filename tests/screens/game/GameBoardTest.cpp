/*
 * Tests the board view on its own, without a game: cell layout and hit testing, placing and
 * removing pieces, ghosts, line highlights and clearing. The fixture builds an 8 by 8 board whose
 * cells come from a counting pool, and the pieces are taken from the same pool. Many tests end on
 * the pool's counts, because what the board takes it must also give back. Cells are (column, row)
 * with rows counted downwards, while world y grows upwards.
 */
#include "screens/game/UIBlockPiece.h"
#include "screens/game/ViewFixture.h"

#include "game_rules/BlockGroupData.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/BlockPieceSkin.h"
#include "screens/game/Shapes.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace screens_test {
namespace {

using Constant::BlockColor;
using UI::GameBoard;
using UI::UIBlockPiece;

// Distance between the centres of neighbouring cells. The tests add it to world positions
// directly, which holds while the canvas scale is 1.
constexpr float Pitch = 117.0F;

class BoardView : public ViewFixture, public ::testing::Test {
  protected:
    GameBoard& board = MakeBoard();

    // The piece counts as in use from here until the board or the pool takes it back. It is not
    // yet on the board.
    UIBlockPiece& Piece() { return UIBlockPiece::Take(pool); }
    // For cells on the board only: the lookup gives null elsewhere and is dereferenced unchecked.
    engine::Vector2 CellWorld(Vector2Int cell) const {
        return WorldOf(*board.GetCellByIndex2D(cell));
    }
};

// Cell (3, 5) must lie 3 * 117 = 351 units right of cell (0, 0) and 5 * 117 = 585 below it. The
// vertical difference is taken the other way round because rows go down while y goes up.
TEST_F(BoardView, CellsAreLaidOutRowByRowFromTheTopAtThePitchOfAGroup) {
    const engine::Vector2 origin = CellWorld({0, 0});
    for (const Vector2Int cell : {Vector2Int{7, 0}, Vector2Int{0, 7}, Vector2Int{3, 5}}) {
        const engine::Vector2 at = CellWorld(cell);
        EXPECT_FLOAT_EQ(at.x - origin.x, Pitch * static_cast<float>(cell.x)) << cell.x;
        EXPECT_FLOAT_EQ(origin.y - at.y, Pitch * static_cast<float>(cell.y)) << cell.y;
        EXPECT_EQ(board.GetCellByIndex2D(cell)->Pos(), cell);
        EXPECT_EQ(board.GetCellByIndex2D(cell)->GetGameObject().Name(),
                  fmt::format("BoardCell_({0},{1})", cell.x, cell.y));
    }
    // The grid is centred on the board, inside its frame.
    const engine::Vector2 middle = (origin + CellWorld({7, 7})) * 0.5F;
    // Opposite corner cells average to the centre of the grid, which must be the board's own
    // position.
    EXPECT_FLOAT_EQ(middle.x, board.CachedRectTransform().Position().x);
    EXPECT_FLOAT_EQ(middle.y, board.CachedRectTransform().Position().y);
    EXPECT_EQ(pool.CellsInUse(), 64U);
}

TEST_F(BoardView, APointHitsTheCellUnderItAndNothingInTheGapsOrOffTheBoard) {
    struct Case {
        engine::Vector2 offset;  // from the centre of cell (2, 3)
        std::optional<Vector2Int> cell;
    };
    // A hit reaches at least 56 units from a cell's centre. Half the pitch, 58.5, is the middle of
    // the gap and belongs to neither neighbour. From (2, 3) three pitches left would be column -1
    // and four up row -1, so both find nothing.
    const std::vector<Case> cases{
        {{0, 0}, Vector2Int{2, 3}},      {{56, -56}, Vector2Int{2, 3}},
        {{-56, 56}, Vector2Int{2, 3}},   {{58.5F, 0}, std::nullopt},  // the gap to the right
        {{0, -58.5F}, std::nullopt},                                  // the gap below
        {{Pitch, 0}, Vector2Int{3, 3}},  {{0, -Pitch}, Vector2Int{2, 4}},
        {{-3 * Pitch, 0}, std::nullopt},  // left of the board
        {{0, 4 * Pitch}, std::nullopt},   // above it
    };
    const engine::Vector2 centre = CellWorld({2, 3});
    for (const Case& c : cases) {
        const engine::Vector2 p = centre + c.offset;
        EXPECT_EQ(board.TryGetOverCellPos(GameLogic::Vector2(p.x, p.y)), c.cell)
            << c.offset.x << "," << c.offset.y;
    }
}

// Single-cell lookups answer a bad index with null, nothing or false, but asking for a whole row
// or column out of range throws.
TEST_F(BoardView, LookupsOffTheBoardFindNoCellAndNoPiece) {
    for (const Vector2Int cell : {Vector2Int{-1, 0}, Vector2Int{0, -1}, Vector2Int{8, 0},
                                  Vector2Int{0, 8}, Vector2Int{-1, -1}}) {
        EXPECT_EQ(board.GetCellByIndex2D(cell), nullptr) << cell.x << "," << cell.y;
        EXPECT_FALSE(board.GetBlockByPos(cell)) << cell.x << "," << cell.y;
        EXPECT_FALSE(board.RemoveBlock(cell));
    }
    EXPECT_THAT([&] { board.GetRowCells(8); }, ::testing::ThrowsMessage<std::out_of_range>(
                                                   "GetRowCells exception, y:8 over range"));
    EXPECT_THAT([&] { board.GetColumnCells(-1); }, ::testing::ThrowsMessage<std::out_of_range>(
                                                       "GetColCells exception, x:-1 over range"));
    const auto row = board.GetRowCells(2);
    ASSERT_EQ(row.size(), 8U);
    // A row is ordered by column and a column by row, so the index into the list is the other
    // coordinate.
    EXPECT_EQ(row[5]->Pos(), (Vector2Int{5, 2}));
    EXPECT_EQ(board.GetColumnCells(6)[1]->Pos(), (Vector2Int{6, 1}));
}

// Goes through the interface that the line clear is given, so a change to the board cannot break
// that view of it unnoticed.
TEST_F(BoardView, TheLineClearSeesTheBoardsExtentItsCellsAndTakesPiecesOff) {
    GameEffect::ILineClearBoard& clear = board;
    EXPECT_EQ(clear.BoardSize(), (Vector2Int{8, 8}));
    ASSERT_TRUE(clear.CellWorldPosition({3, 5}));
    EXPECT_EQ(clear.CellWorldPosition({3, 5})->XY(), CellWorld({3, 5}));
    // Off the board the position is empty rather than zero, since zero would be a valid point in
    // the world.
    EXPECT_FALSE(clear.CellWorldPosition({8, 5}));
    EXPECT_FALSE(clear.CellWorldPosition({3, -1}));

    UIBlockPiece& piece = Piece();
    piece.Show();
    board.SetBlock(piece, {3, 5});
    EXPECT_TRUE(clear.RemoveBlock({3, 5}));
    EXPECT_FALSE(clear.RemoveBlock({3, 5})) << "the cell is empty now";
    EXPECT_EQ(board.PlacedCount(), 0U);
}

// A piece takes its cell's exact position, loses its shadow and moves under the block container.
// Three placements are refused by throwing: a cell off the board, a taken cell, and a piece that
// already stands somewhere.
TEST_F(BoardView, SetBlockPutsThePieceOnItsCellAndRefusesCellsItCannotUse) {
    UIBlockPiece& piece = Piece();
    piece.Show();
    board.SetBlock(piece, {4, 6});
    EXPECT_EQ(piece.Transform().Position().XY(), CellWorld({4, 6}));
    EXPECT_FALSE(piece.ShadowActive());
    EXPECT_EQ(&board.GetBlockByPos({4, 6})->get(), &piece);
    EXPECT_EQ(piece.GetGameObject().Parent(), &board.BlockContainerObject());

    UIBlockPiece& other = Piece();
    EXPECT_THAT(
        [&] {
            board.SetBlock(other, {8, 0});
        },
        ::testing::ThrowsMessage<std::runtime_error>(
            "GameBoard - SetBlock failed. cell not found:(8, 0)"));
    EXPECT_THROW(board.SetBlock(other, {4, 6}), std::logic_error);
    EXPECT_THROW(board.SetBlock(piece, {1, 1}), std::logic_error);
    // The refused calls must leave no trace: one piece is placed, still on its first cell.
    EXPECT_EQ(board.PlacedCount(), 1U);
    EXPECT_FALSE(board.GetBlockByPos({1, 1}));
}

TEST_F(BoardView, RemoveBlockTakesOnlyAPieceThatIsStillWhereTheBoardRecordedIt) {
    UIBlockPiece& piece = Piece();
    board.SetBlock(piece, {1, 1});
    EXPECT_FALSE(board.RemoveBlock(Vector2Int{2, 2}));

    // Removing by piece also hands it back to the pool, which leaves it hidden and unused. The
    // caller should not go on using the reference as a placed piece.
    EXPECT_TRUE(board.RemoveBlock(piece));
    EXPECT_FALSE(piece.IsUsed());
    EXPECT_FALSE(piece.Active());
    EXPECT_FALSE(board.GetBlockByPos({1, 1}));
    // Given back once; a second removal changes nothing.
    EXPECT_FALSE(board.RemoveBlock(piece));
    // Exactly zero after two removals: the second one must not release the piece again.
    EXPECT_EQ(pool.PiecesInUse(), 0U);
}

TEST_F(BoardView, ClearGivesEveryViewBackAndTheNextInitBuildsFromPooledCells) {
    board.SetBlock(Piece(), {0, 0});
    board.SetBlock(Piece(), {7, 7});
    auto group = std::make_shared<GameLogic::BlockGroupData<>>();
    const std::vector<Vector2Int> ghostCells{{3, 3}, {3, 4}};
    engine::GameObject& groupRoot = canvasObject.CreateChild("Group");
    auto view = UI::BuildBlockGroup(groupRoot, pool);
    // Two placed pieces and two ghosts are now in use, so the zero after Clear covers both kinds.
    board.ShowSetupBlockPreview(*view, ghostCells);
    const std::vector<Vector2Int> lit{{0, 0}};
    board.ShowFullRowAndColumnPreview(lit, BlockColor::None);

    board.Clear();
    EXPECT_EQ(pool.PiecesInUse(), 0U);
    EXPECT_EQ(pool.CellsInUse(), 0U);
    EXPECT_TRUE(board.PreviewBlocks().empty());
    EXPECT_TRUE(board.PreviewFullBlockPoints().empty());
    EXPECT_EQ(board.GetCellByIndex2D({0, 0}), nullptr);
    EXPECT_FALSE(board.GetBlockByPos({0, 0}));

    engine::Task<void> again = board.Init({8, 8});
    Finish(again);
    // Still 64 built, the number from the first Init: the second one reused the returned cells. A
    // cell lost by Clear would make this 65.
    EXPECT_EQ(pool.CellsBuilt(), 64U);
    EXPECT_EQ(pool.CellsInUse(), 64U);
    EXPECT_NE(board.GetCellByIndex2D({7, 7}), nullptr);
    EXPECT_FALSE(board.GetBlockByPos({7, 7}));
}

// Init has to drop what an earlier Init made. Otherwise 128 cells would be in use and hang in the
// container.
TEST_F(BoardView, ASecondInitWithoutClearDoesNotKeepTheFirstCells) {
    engine::Task<void> again = board.Init({8, 8});
    Finish(again);
    EXPECT_EQ(pool.CellsInUse(), 64U);
    EXPECT_EQ(board.CellContainerObject().ChildCount(), 64U);
}

TEST_F(BoardView, InitFailsWhenTheCellPoolCannotMakeACell) {
    board.Clear();
    pool.failCells = true;
    // The call itself is outside EXPECT_THROW, so the failure has to travel in the task and come
    // out when it is finished.
    engine::Task<void> init = board.Init({8, 8});
    EXPECT_THROW(Finish(init), std::runtime_error);
}

TEST_F(BoardView, GhostsStandOnTheListedCellsThatExistAndGoBackToThePool) {
    engine::GameObject& groupRoot = canvasObject.CreateChild("Group");
    auto view = UI::BuildBlockGroup(groupRoot, pool);
    const std::vector<Vector2Int> cells{{5, 2}, {8, 2}, {5, 3}};
    // Cell (8, 2) is off the board and is passed over without an error. The list of ghosts has no
    // hole for it, so index 1 below is the third listed cell, (5, 3).
    board.ShowSetupBlockPreview(*view, cells);
    ASSERT_EQ(board.PreviewBlocks().size(), 2U);
    const UIBlockPiece& ghost = *board.PreviewBlocks()[1];
    EXPECT_EQ(ghost.Transform().Position().XY(), CellWorld({5, 3}));
    EXPECT_FLOAT_EQ(ghost.Alpha(), 0.6F);
    EXPECT_FALSE(ghost.ShadowActive());
    EXPECT_TRUE(ghost.GhostShown());
    EXPECT_TRUE(ghost.Active());

    board.ClearPreviewBlocks();
    EXPECT_TRUE(board.PreviewBlocks().empty());
    EXPECT_EQ(pool.PiecesInUse(), 0U);
}

TEST_F(BoardView, EachGhostWearsTheFaceOfThePieceItStandsFor) {
    // Pooled views that last showed another finish: the ghosts are taken from these.
    std::vector<UIBlockPiece*> worn;
    // Eight pieces cover the group's four and its four ghosts. All carry style 1, so a ghost that
    // kept the look of its last use would be noticed.
    for (int i = 0; i < 8; ++i) {
        worn.push_back(&Piece());
        worn.back()->SetStyle(1);
    }
    // Released once all eight have been taken. Releasing inside the loop above could hand out the
    // same view again and again.
    for (UIBlockPiece* piece : worn)
        pool.Release(*piece);

    // Equal styles, all different, and a mix without 1. The mixed cases also catch ghosts that all
    // copy the first piece.
    const std::vector<std::vector<int>> styleCases{{2, 2, 2, 2}, {0, 1, 2, 3}, {3, 3, 0, 2}};
    for (const std::vector<int>& styles : styleCases) {
        engine::GameObject& groupRoot = canvasObject.CreateChild("Group");
        auto view = UI::BuildBlockGroup(groupRoot, pool);
        view->SetBlockGroupData(Group({"##", "##"}));
        const auto pieces = view->Blocks();
        ASSERT_EQ(pieces.size(), styles.size());
        std::vector<Vector2Int> cells;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            UIBlockPiece::From(*pieces[i]).SetStyle(styles[i]);
            // Moves the shape to (2, 2): the piece at (1, 0) gets its ghost on (3, 2). The lists
            // run in step, so ghost i stands for piece i.
            cells.push_back({2 + pieces[i]->Loc().x, 2 + pieces[i]->Loc().y});
        }
        board.ShowSetupBlockPreview(*view, cells);
        ASSERT_EQ(board.PreviewBlocks().size(), pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const UIBlockPiece& ghost = *board.PreviewBlocks()[i];
            EXPECT_EQ(ghost.StyleId(), styles[i]) << styles[0] << styles[1] << " piece " << i;
            // The skin component keeps a style of its own, which has to follow the piece's.
            EXPECT_EQ(ghost.GetComponent<UI::BlockPieceSkinNormal>()->StyleId(), styles[i]);
            EXPECT_EQ(ghost.Transform().Position().XY(), CellWorld(cells[i]));
        }
        board.ClearPreviewBlocks();
        // Destroying the view gives the group's pieces back, so the next case starts with a full
        // pool and the final count can be zero.
        view.reset();
    }
    EXPECT_EQ(pool.PiecesInUse(), 0U);
}

TEST_F(BoardView, LineHighlightFallsBackToTheOverlayAndClearingRestoresTheOwnFace) {
    UIBlockPiece& plain = Piece();
    UIBlockPiece& red = Piece();
    red.SetColor(BlockColor::Red);
    board.SetBlock(plain, {0, 4});
    board.SetBlock(red, {1, 4});
    const std::vector<Vector2Int> line{{0, 4}, {1, 4}, {2, 4}};

    // The offered groups have no colour, and there is no face for None: the overlay shows.
    board.ShowFullRowAndColumnPreview(line, BlockColor::None);
    EXPECT_TRUE(plain.HighLightShown());
    EXPECT_TRUE(red.HighLightShown());
    // Cell (2, 4) holds no piece but is still recorded, so the list tells which cells were asked
    // for, not which pieces were lit.
    EXPECT_EQ(board.PreviewFullBlockPoints().size(), 3U);
    board.ClearFullPreviewCells();
    EXPECT_FALSE(plain.HighLightShown());
    EXPECT_FALSE(red.HighLightShown());
    EXPECT_EQ(red.Face()->GetSprite()->name, "block_Red_0");

    // A colour with a face lends it; clearing gives each piece its own again.
    board.ShowFullRowAndColumnPreview(line, BlockColor::Green);
    // Lending a face replaces the sprite, so the piece must remember its own colour for the clear
    // below to bring Red back.
    EXPECT_EQ(red.Face()->GetSprite()->name, "block_Green_0");
    // This piece was given no colour. Its face is switched on for the lent sprite and must be off
    // again afterwards.
    EXPECT_TRUE(plain.Face()->Enabled());
    board.ClearFullPreviewCells();
    EXPECT_EQ(red.Face()->GetSprite()->name, "block_Red_0");
    EXPECT_FALSE(plain.Face()->Enabled());
    EXPECT_TRUE(board.PreviewFullBlockPoints().empty());
}

TEST_F(BoardView, CellCentreIsTheMeanOfTheListedCellsAndZeroForNone) {
    // An empty list has no mean, so the result is defined as zero instead of a division by zero.
    EXPECT_EQ(board.GetCellCenter({}), engine::Vector3::Zero());
    const std::vector<Vector2Int> corners{{0, 0}, {7, 7}};
    const engine::Vector3 centre = board.GetCellCenter(corners);
    EXPECT_FLOAT_EQ(centre.x, board.CachedRectTransform().Position().x);
    EXPECT_FLOAT_EQ(centre.y, board.CachedRectTransform().Position().y);
}

TEST_F(BoardView, LeftCornerLiesOutsideTheLowerLeftOfTheBoard) {
    const engine::Rect bounds = board.CachedRectTransform().GetWorldBounds();
    const engine::Vector3 corner = board.LeftCornerWorldPosition();
    EXPECT_FLOAT_EQ(corner.x, bounds.x - 32.0F);
    EXPECT_FLOAT_EQ(corner.y, bounds.y + 32.0F);
}

// Row 2 and column 5 cross at (5, 2). Eight pieces and seven more make 15, so counting the
// crossing twice would give 16.
TEST_F(BoardView, RemovingMatchedLinesTakesEachCrossingPieceOnce) {
    for (int x = 0; x < 8; ++x)
        board.SetBlock(Piece(), {x, 2});
    for (int y = 0; y < 8; ++y) {
        // The row has already filled the crossing, and SetBlock throws on a taken cell.
        if (y != 2) board.SetBlock(Piece(), {5, y});
    }
    board.SetBlock(Piece(), {0, 0});
    const std::vector<int> rows{2};
    const std::vector<int> columns{5};
    const GameBoard::PieceMap removed = board.RemoveMatchRowAndColumns(rows, columns);
    EXPECT_EQ(removed.size(), 15U);
    EXPECT_EQ(board.PlacedCount(), 1U);
    // The piece on (0, 0) is on neither line and stays. The 15 in the returned map are already
    // back in the pool at this point.
    EXPECT_EQ(pool.PiecesInUse(), 1U);
    EXPECT_TRUE(board.GetBlockByPos({0, 0}));
}

}  // namespace
}  // namespace screens_test
