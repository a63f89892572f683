/*
 * Keeps a grid of pooled cell views and the pieces standing on them, and shows drag previews over
 * it. Bind must come first, then Init, which asks the pool for one view per cell and waits for
 * them; Clear gives everything back and allows another Init. Two flat arrays of equal size hold
 * sockets and pieces, and a reverse map leads from a piece to its cell. SetBlock, RemoveBlock and
 * Clear keep that map in step with the piece array. Ghosts live in a list of their own and do not
 * count as placed pieces.
 */
#include "screens/game/GameBoard.h"

#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "screens/game/DragContainerView.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/IGameViewPool.h"
#include "screens/game/UIBlockPiece.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Velmora::scripts::UI {

using namespace std::chrono_literals;

namespace {

constexpr float LeftCornerMargin = 32.0F;

}  // namespace

void GameBoard::Bind(Parts parts, IGameViewPool& pool) {
    // Checked before any member changes, so a failed Bind leaves an earlier binding as it was. The
    // two show areas are not checked and may stay null.
    if (!parts.blockDragContainer || !parts.blockContainer || !parts.cellContainer ||
        !parts.previewContainer || !parts.clearEffectContainer) {
        throw std::invalid_argument("GameBoard - Bind failed. a container is missing");
    }
    dragContainer_ = parts.blockDragContainer->GetComponent<DragContainerView>();
    if (!dragContainer_)
        dragContainer_ = &parts.blockDragContainer->AddComponent<DragContainerView>();
    // May be null: RebuildLayout then does nothing, and Init skips the column count.
    cellLayout_ = parts.cellContainer->GetComponent<engine::LayoutGroup>();
    parts_ = std::move(parts);
    pool_ = &pool;
}

// Guards both arrays, since Init gives blocks_ the size of cells_. A cell on the board can still
// have a null socket while Init waits for the pool.
bool GameBoard::OnBoard(Vector2Int cell) const {
    return !cells_.empty() && cell.x >= 0 && cell.x < columnCount_ && cell.y >= 0 &&
           cell.y < rowCount_;
}

// Column by column, and valid only for a cell that passes OnBoard. With 8 rows, (2, 3) is 2 * 8 +
// 3 = 19, and its right neighbour (3, 3) is 27.
std::size_t GameBoard::Index(Vector2Int cell) const {
    return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(rowCount_) +
           static_cast<std::size_t>(cell.y);
}

void GameBoard::RebuildLayout() const {
    if (cellLayout_) cellLayout_->RebuildIfDirty();
}

// --- building and clearing

engine::Task<void> GameBoard::Init(Vector2Int size) {
    if (!pool_) throw std::logic_error("GameBoard - Init failed. no view pool (Bind)");
    if (size.x < 0 || size.y < 0)
        throw std::invalid_argument(fmt::format("GameBoard - Init failed. size:{0}", size));
    // A board built twice must not keep the first build's cells.
    if (!cells_.empty()) Clear();
    const engine::CancellationToken token = GetGameObject().DestroyToken();
    // Each CreateCell carries this number and compares it after its wait. If Init sets it to 1 and
    // Clear moves it to 2, a cell still on its way for build 1 goes back to the pool.
    const int generation = ++generation_;
    columnCount_ = size.x;
    rowCount_ = size.y;
    // An empty board still gives the grid one column: a width of 0 is passed as 1.
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(cellLayout_))
        grid->SetConstraintCount(std::max(1, size.x));
    // Filled with nulls first, so each cell can be stored at its own index whatever order the
    // views arrive in.
    cells_.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), nullptr);
    blocks_.assign(cells_.size(), nullptr);

    // Row by row from the top, left to right: the container lays the cells out in this order.
    std::vector<engine::Task<void>> creations;
    creations.reserve(cells_.size());
    for (int y = 0; y < rowCount_; ++y) {
        for (int x = 0; x < columnCount_; ++x)
            creations.push_back(CreateCell(x, y, generation, token));
    }
    co_await engine::Delay(10ms, token);
    co_await engine::WhenAll(std::move(creations));
    // The board may have been destroyed during the waits, so this comes before members are touched
    // again.
    token.ThrowIfCancellationRequested();
    RebuildLayout();
}

engine::Task<void> GameBoard::CreateCell(int x, int y, int generation,
                                         engine::CancellationToken token) {
    // Copied before the wait: if the board is destroyed meanwhile, the view must go back without
    // reading a member.
    IGameViewPool* pool = pool_;
    GameBoardCell* cell = co_await pool->GetGameBoardCell();
    if (!cell) throw std::runtime_error("GameBoard - the cell pool gave no cell");
    // The board went away, or was cleared or rebuilt, while the pool was busy.
    if (token.IsCancellationRequested() || generation != generation_) {
        pool->Release(*cell);
        token.ThrowIfCancellationRequested();
        co_return;
    }
    cell->SetPos(x, y);
    cells_[Index(Vector2Int(x, y))] = cell;
    engine::GameObject& object = cell->GetGameObject();
    object.SetParent(parts_.cellContainer, false);
    object.Transform().SetLocalScale(engine::Vector3::One());
    object.SetActive(true);
}

// Highlights are switched off first, because ClearFullPreviewCells finds its pieces through
// blocks_ and would miss them once that is emptied. Moving generation_ on turns away cells still
// being fetched. On an empty board nothing is released, so calling it twice does no harm.
void GameBoard::Clear() {
    ++generation_;
    // Ghosts and highlights of a drag cut short by the end of the game go too.
    ClearFullPreviewCells();
    ClearPreviewBlocks();
    for (UIBlockPiece*& piece : blocks_) {
        if (!piece) continue;
        UIBlockPiece& placed = *piece;
        piece = nullptr;
        ReleasePiece(placed);
    }
    blocks_.clear();
    blocksIndexMap_.clear();
    for (GameBoardCell* cell : cells_) {
        // Null where the pool had not yet delivered the cell.
        if (cell) pool_->Release(*cell);
    }
    cells_.clear();
    columnCount_ = 0;
    rowCount_ = 0;
}

void GameBoard::ReleasePiece(UIBlockPiece& piece) {
    piece.Hide();
    pool_->Release(piece);
}

// --- cells

GameBoardCell* GameBoard::GetCellByIndex2D(Vector2Int cell) const {
    return OnBoard(cell) ? cells_[Index(cell)] : nullptr;
}

// Compares screen rectangles, so the layout is brought up to date before the first test. Sockets
// that have not arrived yet are passed over.
GameBoardCell* GameBoard::GetCellByScreenPosition(engine::Vector2 screenPosition) const {
    RebuildLayout();
    for (int x = 0; x < columnCount_; ++x) {
        for (int y = 0; y < rowCount_; ++y) {
            GameBoardCell* cell = cells_[Index(Vector2Int(x, y))];
            if (cell && cell->CachedRectTransform().ContainsScreenPoint(screenPosition))
                return cell;
        }
    }
    return nullptr;
}

// Goes through screen space, taking the world point at depth 0, because cells are hit-tested by
// screen point.
std::optional<GameLogic::Vector2Int> GameBoard::TryGetOverCellPos(
    GameLogic::Vector2 worldPosition) const {
    const engine::Vector2 screen = engine::RectTransform::WorldToScreenPoint(
        engine::Vector3{worldPosition.x, worldPosition.y, 0.0F});
    if (const GameBoardCell* cell = GetCellByScreenPosition(screen)) return cell->Pos();
    return std::nullopt;
}

std::optional<GameLogic::Vector2Int> GameBoard::TryGetOverCellPos(
    const engine::RectTransform& transform) const {
    const engine::Vector3 world = transform.Position();
    return TryGetOverCellPos(GameLogic::Vector2(world.x, world.y));
}

// Unlike GetCellByIndex2D, a bad index throws here. The result has one entry per column, from left
// to right, and an entry is null while its cell is still being fetched.
std::vector<GameBoardCell*> GameBoard::GetRowCells(int y) const {
    if (cells_.empty() || y < 0 || y >= rowCount_)
        throw std::out_of_range(fmt::format("GetRowCells exception, y:{0} over range", y));
    std::vector<GameBoardCell*> row;
    row.reserve(static_cast<std::size_t>(columnCount_));
    for (int x = 0; x < columnCount_; ++x)
        row.push_back(cells_[Index(Vector2Int(x, y))]);
    return row;
}

std::vector<GameBoardCell*> GameBoard::GetColumnCells(int x) const {
    if (cells_.empty() || x < 0 || x >= columnCount_)
        throw std::out_of_range(fmt::format("GetColCells exception, x:{0} over range", x));
    std::vector<GameBoardCell*> column;
    column.reserve(static_cast<std::size_t>(rowCount_));
    for (int y = 0; y < rowCount_; ++y)
        column.push_back(cells_[Index(Vector2Int(x, y))]);
    return column;
}

engine::Vector3 GameBoard::GetCellCenter(std::span<const Vector2Int> cells) const {
    RebuildLayout();
    engine::Vector3 sum = engine::Vector3::Zero();
    int found = 0;
    for (const Vector2Int cell : cells) {
        // Points off the board are left out of both the sum and the count, so they do not pull the
        // mean. A cell listed twice weighs twice. Two cells at x 0 and 117 give 58.5.
        if (const GameBoardCell* view = GetCellByIndex2D(cell)) {
            sum += view->Position();
            ++found;
        }
    }
    return found == 0 ? engine::Vector3::Zero() : sum / static_cast<float>(found);
}

// Measured from the transform's local position by half the size. A 936 by 936 board at (0, 0)
// gives (-500, -436): 468 + 32 to the left and 468 - 32 down.
engine::Vector3 GameBoard::LeftCorner() const {
    const engine::Vector2 size = Transform().Size();
    return Transform().LocalPosition() -
           engine::Vector3{size.x / 2 + LeftCornerMargin, size.y / 2 - LeftCornerMargin, 0.0F};
}

engine::Vector3 GameBoard::LeftCornerWorldPosition() const {
    // LeftCorner lies in the parent's space, so the parent's transform takes it to the world.
    const engine::RectTransform* parent = Transform().ParentRect();
    return parent ? parent->TransformPoint(LeftCorner()) : LeftCorner();
}

// Orders by column first, then by row: (1, 9) comes before (2, 0).
int GameBoard::ComparePos(Vector2Int a, Vector2Int b) {
    if (a.x != b.x) return a.x < b.x ? -1 : 1;
    if (a.y != b.y) return a.y < b.y ? -1 : 1;
    return 0;
}

// --- pieces

void GameBoard::SetBlock(GameLogic::IUIBlockPiece& piece, Vector2Int cell) {
    GameBoardCell* socket = GetCellByIndex2D(cell);
    if (!socket)
        throw std::runtime_error(
            fmt::format("GameBoard - SetBlock failed. cell not found:{0}", cell));
    UIBlockPiece& view = UIBlockPiece::From(piece);
    // Either would leave the grid and the reverse index disagreeing.
    if (blocks_[Index(cell)])
        throw std::logic_error(fmt::format("GameBoard - SetBlock failed. cell occupied:{0}", cell));
    if (blocksIndexMap_.contains(&view)) {
        throw std::logic_error(fmt::format("GameBoard - SetBlock failed. piece already at:{0}",
                                           blocksIndexMap_.at(&view)));
    }
    // The socket's position is read just below; in the frame the cells were attached it would not
    // be laid out yet.
    RebuildLayout();
    view.GetGameObject().SetParent(parts_.blockContainer, false);
    view.SetPos(socket->LocalPosition());
    view.SetShadowActive(false);
    blocks_[Index(cell)] = &view;
    blocksIndexMap_.emplace(&view, cell);
}

std::optional<std::reference_wrapper<GameLogic::IUIBlockPiece>> GameBoard::GetBlockByPos(
    Vector2Int cell) const {
    if (UIBlockPiece* piece = GetBlockByPos(cell.x, cell.y))
        return std::ref<GameLogic::IUIBlockPiece>(*piece);
    return std::nullopt;
}

UIBlockPiece* GameBoard::GetBlockByPos(int x, int y) const {
    const Vector2Int cell(x, y);
    return OnBoard(cell) ? blocks_[Index(cell)] : nullptr;
}

std::optional<engine::Vector3> GameBoard::CellWorldPosition(Vector2Int cell) const {
    const GameBoardCell* view = OnBoard(cell) ? GetCellByIndex2D(cell) : nullptr;
    if (view == nullptr) return std::nullopt;
    return view->Position();
}

// The piece is taken out of the grid and the map before it is released, so the board no longer
// refers to it when the pool gets it. An empty or outside cell gives false.
bool GameBoard::RemoveBlock(Vector2Int cell) {
    UIBlockPiece* piece = GetBlockByPos(cell.x, cell.y);
    if (!piece) return false;
    blocks_[Index(cell)] = nullptr;
    blocksIndexMap_.erase(piece);
    ReleasePiece(*piece);
    return true;
}

// Finds the cell through the reverse map and removes only if the grid names the same piece there.
// A piece that is not on this board gives false and is not released.
bool GameBoard::RemoveBlock(GameLogic::IUIBlockPiece& piece) {
    const auto* view = dynamic_cast<const UIBlockPiece*>(&piece);
    if (!view) return false;
    const auto found = blocksIndexMap_.find(view);
    if (found == blocksIndexMap_.end()) return false;
    if (GetBlockByPos(found->second.x, found->second.y) != view) return false;
    return RemoveBlock(found->second);
}

// A row off the board adds nothing, since GetBlockByPos returns null there.
void GameBoard::FindRowBlocks(int y, PieceMap& pieces) const {
    for (int x = 0; x < columnCount_; ++x) {
        if (UIBlockPiece* piece = GetBlockByPos(x, y)) pieces.try_emplace(Vector2Int(x, y), piece);
    }
}

void GameBoard::FindColumnBlocks(int x, PieceMap& pieces) const {
    for (int y = 0; y < rowCount_; ++y) {
        if (UIBlockPiece* piece = GetBlockByPos(x, y)) pieces.try_emplace(Vector2Int(x, y), piece);
    }
}

// The map is keyed by cell, so a piece where a row and a column cross is collected and removed
// once: one full row and one full column of an 8 by 8 board give 8 + 8 - 1 = 15 pieces. They have
// already been released when the map is returned.
GameBoard::PieceMap GameBoard::RemoveMatchRowAndColumns(std::span<const int> rowIndexes,
                                                        std::span<const int> columnIndexes) {
    PieceMap pieces;
    for (const int y : rowIndexes)
        FindRowBlocks(y, pieces);
    for (const int x : columnIndexes)
        FindColumnBlocks(x, pieces);
    for (const auto& [cell, piece] : pieces)
        RemoveBlock(*piece);
    return pieces;
}

// --- drag previews

void GameBoard::ShowSetupBlockPreview(const GameLogic::IBlockGroup& blockGroup,
                                      std::span<const Vector2Int> cellPoints) {
    RebuildLayout();
    // The cells come in the group's piece order: each ghost wears the face of the piece that
    // would land there, not whatever style its pooled view last had.
    const auto pieces = blockGroup.Blocks();
    for (std::size_t i = 0; i < cellPoints.size(); ++i) {
        const GameBoardCell* socket = GetCellByIndex2D(cellPoints[i]);
        // No ghost for a point off the board, but i still counts it, so later ghosts keep the
        // faces of their own pieces.
        if (!socket) continue;
        UIBlockPiece& ghost = UIBlockPiece::TakePreview(*pool_, blockGroup.Color());
        if (i < pieces.size()) ghost.TakeFaceOf(UIBlockPiece::From(*pieces[i]));
        ghost.GetGameObject().SetParent(parts_.previewContainer, false);
        ghost.SetPos(socket->LocalPosition());
        previewBlocks_.push_back(&ghost);
    }
}

void GameBoard::ClearPreviewBlocks() {
    // The list is emptied before the first release, so previewBlocks_ does not name a ghost that
    // has gone back to the pool.
    std::vector<UIBlockPiece*> ghosts;
    ghosts.swap(previewBlocks_);
    for (UIBlockPiece* ghost : ghosts)
        ReleasePiece(*ghost);
}

void GameBoard::ShowFullRowAndColumnPreview(std::span<const Vector2Int> cellPoints,
                                            Constant::BlockColor color) {
    // Points add up over several calls, and one shared by two lines is kept once. Empty cells are
    // stored too, though only a piece can light up.
    previewFullBlockPoints_.insert(cellPoints.begin(), cellPoints.end());
    for (const Vector2Int cell : cellPoints) {
        if (UIBlockPiece* piece = GetBlockByPos(cell.x, cell.y)) piece->SetHighLightOn(color);
    }
}

void GameBoard::ClearFullPreviewCells() {
    if (previewFullBlockPoints_.empty()) return;
    for (const Vector2Int cell : previewFullBlockPoints_) {
        // Looks the piece up afresh, so a cell whose piece was removed since the preview is
        // skipped.
        if (UIBlockPiece* piece = GetBlockByPos(cell.x, cell.y)) piece->SetHighLightOff();
    }
    previewFullBlockPoints_.clear();
}

GameLogic::IDragContainer& GameBoard::BlockDragContainer() {
    if (!dragContainer_) throw std::logic_error("GameBoard - no drag container (Bind)");
    return *dragContainer_;
}

}  // namespace Velmora::scripts::UI
