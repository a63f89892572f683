#pragma once

#include "engine/async/Task.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/ports/IGameBoard.h"
#include "screens/effects/ILineClearBoard.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {
class LayoutGroup;
}

namespace Velmora::scripts::UI {

class DragContainerView;
class GameBoardCell;
class IGameViewPool;
class UIBlockPiece;

// The board view of a game screen: the pooled cell sockets, the pieces standing on cells, the
// ghost and line previews of a drag, and the containers dragged groups and clear effects go
// into. No rules live here. Cells are (x = column from the left, y = row from the top), as in
// the board model.
class GameBoard : public engine::Component,
                  public GameLogic::IGameBoard,
                  public GameEffect::ILineClearBoard {
  public:
    using Vector2Int = GameLogic::Vector2Int;
    using PieceMap = std::map<Vector2Int, UIBlockPiece*>;

    // Edge of a piece and gap between two pieces; the cell pitch is their sum, 117.
    static constexpr engine::Vector2 CELL_SIZE{113.0F, 113.0F};
    static constexpr engine::Vector2 CELL_SPAN{4.0F, 4.0F};
    static engine::Vector2 CellSize() { return CELL_SIZE; }
    static engine::Vector2 CellSpan() { return CELL_SPAN; }

    // The template's parts. The cell container's layout places the cells in attachment order;
    // the piece and preview containers cover exactly the same rectangle, so a cell's local
    // position is a piece's.
    struct Parts {
        engine::GameObject* blockDragContainer = nullptr;  // with a DragContainerView
        engine::GameObject* blockContainer = nullptr;
        engine::GameObject* cellContainer = nullptr;  // with a layout group
        engine::GameObject* previewContainer = nullptr;
        engine::GameObject* clearEffectContainer = nullptr;
        engine::RectTransform* comboShowArea = nullptr;
        engine::RectTransform* textShowArea = nullptr;
        std::string clearLineEffectAsset;
    };
    // Throws std::invalid_argument when a container is missing.
    void Bind(Parts parts, IGameViewPool& pool);

    // --- what the rules call
    engine::Task<void> Init(Vector2Int size) override;
    void SetBlock(GameLogic::IUIBlockPiece& piece, Vector2Int cell) override;
    bool RemoveBlock(GameLogic::IUIBlockPiece& piece) override;
    std::optional<std::reference_wrapper<GameLogic::IUIBlockPiece>> GetBlockByPos(
        Vector2Int cell) const override;
    void Clear() override;
    std::optional<Vector2Int> TryGetOverCellPos(GameLogic::Vector2 worldPosition) const override;
    void ShowSetupBlockPreview(const GameLogic::IBlockGroup& blockGroup,
                               std::span<const Vector2Int> cellPoints) override;
    void ClearPreviewBlocks() override;
    void ShowFullRowAndColumnPreview(std::span<const Vector2Int> cellPoints,
                                     Constant::BlockColor color) override;
    void ClearFullPreviewCells() override;
    GameLogic::IDragContainer& BlockDragContainer() override;

    // --- what the screens and presentations call
    int ColumnCount() const { return columnCount_; }
    int RowCount() const { return rowCount_; }
    // None outside [0, columns) x [0, rows), and before Init or after Clear.
    GameBoardCell* GetCellByIndex2D(Vector2Int cell) const;
    GameBoardCell* GetCell(Vector2Int cell) const { return GetCellByIndex2D(cell); }
    // The first cell (columns outer, rows inner) whose rectangle holds the point; none in the
    // gaps and off the board.
    GameBoardCell* GetCellByScreenPosition(engine::Vector2 screenPosition) const;
    std::optional<Vector2Int> TryGetOverCellPos(const engine::RectTransform& transform) const;
    // Throw "GetRowCells exception, y:{0} over range" / "GetColCells exception, x:{0} over range".
    std::vector<GameBoardCell*> GetRowCells(int y) const;
    std::vector<GameBoardCell*> GetColumnCells(int x) const;
    // None off the board.
    UIBlockPiece* GetBlockByPos(int x, int y) const;
    bool RemoveBlock(Vector2Int cell) override;

    // --- what the line-clear presentation calls
    Vector2Int BoardSize() const override { return {columnCount_, rowCount_}; }
    std::optional<engine::Vector3> CellWorldPosition(Vector2Int cell) const override;
    // Adds the pieces of the line not yet in the map.
    void FindRowBlocks(int y, PieceMap& pieces) const;
    void FindColumnBlocks(int x, PieceMap& pieces) const;
    PieceMap RemoveMatchRowAndColumns(std::span<const int> rowIndexes,
                                      std::span<const int> columnIndexes);
    // The mean world position of the listed cells on the board; zero for none.
    engine::Vector3 GetCellCenter(std::span<const Vector2Int> cells) const;
    // 32 units left of the board's left edge and 32 above its bottom edge, in its parent's
    // space; and that point in the world. The slots measure a group's lift from it.
    engine::Vector3 LeftCorner() const;
    engine::Vector3 LeftCornerWorldPosition() const;
    static int ComparePos(Vector2Int a, Vector2Int b);

    engine::RectTransform& CachedRectTransform() const { return Transform(); }
    engine::RectTransform* CachedTextShowArea() const { return parts_.textShowArea; }
    engine::RectTransform* ComboShowArea() const { return parts_.comboShowArea; }
    const std::string& ClearLineEffectAsset() const { return parts_.clearLineEffectAsset; }
    engine::GameObject& BlockContainerObject() const { return *parts_.blockContainer; }
    engine::GameObject& PreviewContainerObject() const { return *parts_.previewContainer; }
    engine::GameObject& ClearEffectContainerObject() const { return *parts_.clearEffectContainer; }
    engine::GameObject& DragContainerObject() const { return *parts_.blockDragContainer; }
    engine::GameObject& CellContainerObject() const { return *parts_.cellContainer; }

    const std::vector<UIBlockPiece*>& PreviewBlocks() const { return previewBlocks_; }
    const std::set<Vector2Int>& PreviewFullBlockPoints() const { return previewFullBlockPoints_; }
    std::size_t PlacedCount() const { return blocksIndexMap_.size(); }
    // Lays the cells out now, for reads in the frame they were attached in.
    void RebuildLayout() const;

  private:
    bool OnBoard(Vector2Int cell) const;
    std::size_t Index(Vector2Int cell) const;
    engine::Task<void> CreateCell(int x, int y, int generation, engine::CancellationToken token);
    void ReleasePiece(UIBlockPiece& piece);

    Parts parts_;
    IGameViewPool* pool_ = nullptr;
    DragContainerView* dragContainer_ = nullptr;
    engine::LayoutGroup* cellLayout_ = nullptr;
    int columnCount_ = 0;
    int rowCount_ = 0;
    // Indexed x * rows + y; empty before Init and after Clear.
    std::vector<GameBoardCell*> cells_;
    std::vector<UIBlockPiece*> blocks_;
    std::map<const UIBlockPiece*, Vector2Int> blocksIndexMap_;
    std::vector<UIBlockPiece*> previewBlocks_;
    std::set<Vector2Int> previewFullBlockPoints_;
    // Moves on with every Init and Clear, so a cell that arrives for an older build goes back.
    int generation_ = 0;
};

// A board template of its own look; it behaves as the plain board.
class GameBoardStyle3 final : public GameBoard {};

}  // namespace Velmora::scripts::UI
