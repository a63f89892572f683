/*
 * Gives the game in-memory views that do no drawing and keep what they were told in public fields
 * for a test to read. Pieces and treasure markers belong to the item pool, and groups, slots and
 * the board refer to them by plain pointer, so the pool has to outlive them. A group moves from
 * the caller into a slot, which owns it while it can be dragged, and dragging just overwrites the
 * group's position. The board relates that position to its cells through one shared geometry, in
 * which screen, world and container points are the same numbers.
 */
#pragma once

#include "engine/async/Task.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/fakes/CallLog.h"
#include "game_rules/ports/IBlockGroup.h"
#include "game_rules/ports/IBlockTreasure.h"
#include "game_rules/ports/IDragContainer.h"
#include "game_rules/ports/IGameBoard.h"
#include "game_rules/ports/IGameItemPool.h"
#include "game_rules/ports/IUIBlockGroupSlot.h"
#include "game_rules/ports/IUIBlockPiece.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace game_test {

using namespace Velmora::scripts::GameLogic;

// Fake geometry, world = screen: cell (x, y) is centred on (x * Pitch, -y * Pitch), and each
// cell rectangle reaches HalfSize from its centre, so narrow gaps lie between cells.
inline constexpr float Pitch = 10.0F;
// Two half sizes make 9 of the 10 units of Pitch, so a strip 1 unit wide separates neighbours: x =
// 4.5 to 5.5 lies between columns 0 and 1.
inline constexpr float HalfSize = 4.5F;
// Rows count downward while world y grows upward, hence the minus sign: cell (3, 2) is centred on
// (30, -20).
inline Vector2 CellCentre(Vector2Int cell) {
    return Vector2(static_cast<float>(cell.x) * Pitch, -static_cast<float>(cell.y) * Pitch);
}

class FakeCamera final : public ICamera {};

class FakeTreasure final : public IBlockTreasure {
  public:
    std::int32_t ItemId() const override { return itemId; }
    void SetTreasure(std::int32_t id) override { itemId = id; }
    std::int32_t itemId = 0;
};

// A fade records when its fade starts (in the scheduler's scaled time) and its kind.
struct FadeRecord {
    Vector2Int cell;
    bool show = false;
    std::int64_t startNs = 0;
    std::int64_t endNs = 0;
};

class FakePiece final : public IUIBlockPiece {
  public:
    // Keeps only the address of the list, so the list must outlive the piece and stay where it is.
    explicit FakePiece(std::vector<FadeRecord>& fades) : fades_(&fades) {}

    Vector2Int Loc() const override { return loc; }
    bool Active() const override { return active; }
    void SetActive(bool value) override { active = value; }
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    IBlockTreasure* Treasure() const override { return treasure; }
    // The first marker stays: attaching another while one is set changes nothing, until treasure
    // is reset to null. The marker is borrowed, not owned.
    void AttachItem(IBlockTreasure& marker) override {
        if (!treasure) treasure = &marker;
    }
    void SetColor(BlockColor value) override { color = value; }
    // Makes the piece active and counts the call, but leaves alpha as it was.
    void Show() override {
        active = true;
        ++shows;
    }
    engine::Task<void> FadeShow(double duration, double delay) override;
    engine::Task<void> FadeHide(double duration, double delay) override;

    Vector2Int loc;
    bool active = false;
    float alpha = 1.0F;
    IBlockTreasure* treasure = nullptr;
    BlockColor color = BlockColor::None;
    int shows = 0;
    // Where the board view put it, for the fade records.
    std::optional<Vector2Int> boardCell;

  private:
    engine::Task<void> Fade(double duration, double delay, bool show);
    std::vector<FadeRecord>* fades_;
};

// Pools that own every view they ever made, hand out given-back ones first.
class FakeItemPool final : public IGameItemPool {
  public:
    IUIBlockPiece& GetItemBlock() override;
    void Release(IUIBlockPiece& piece) override;
    IBlockTreasure& GetBlockTreasure() override;

    // The downcast is unchecked and holds because made_ can contain nothing but FakePiece objects.
    FakePiece& NewPiece() { return static_cast<FakePiece&>(GetItemBlock()); }
    // With 12 pieces made and 4 of them free, 8 are in use. A piece must be in free_ at most once,
    // since the subtraction is unsigned and would wrap below zero.
    std::size_t InUse() const { return made_.size() - free_.size(); }
    std::size_t Released() const { return released_; }

    // Declared ahead of made_: members are destroyed in reverse order, so the list is still there
    // while the pieces go.
    std::vector<FadeRecord> fades;

  private:
    // Held by pointer so that a piece keeps its address when the vector grows; free_ and the views
    // hold raw pointers to these objects.
    std::vector<std::unique_ptr<FakePiece>> made_;
    std::vector<FakePiece*> free_;
    std::vector<std::unique_ptr<FakeTreasure>> treasures_;
    std::size_t released_ = 0;
};

class FakeDragContainer final : public IDragContainer {
  public:
    // Screen and local points are the same here, so the point comes back unchanged and the camera
    // plays no part. Setting projects to false makes the projection fail with an empty result.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPosition,
                                                   const ICamera& /*camera*/) const override {
        if (!projects) return std::nullopt;
        return screenPosition;
    }
    bool projects = true;
};

// A group view: pieces for the filled shape cells, column by column, top-down; its position
// is the world position of the centre of shape cell (0, 0).
class FakeBlockGroup final : public IBlockGroup {
  public:
    FakeBlockGroup(FakeItemPool& pool, std::shared_ptr<BlockGroupData<>> data, int index,
                   BlockColor color);

    // The span looks straight into blocks, so it must not be kept across a change to that vector.
    std::span<IUIBlockPiece* const> Blocks() const override { return blocks; }
    int BlockCount() const override { return static_cast<int>(blocks.size()); }
    BlockColor Color() const override { return color; }
    int BlockGroupIndex() const override { return index; }
    const std::shared_ptr<BlockGroupData<>>& Data() const override { return data; }
    // Needs data and its BlocksData to be non-null, as neither is checked.
    const BoolGrid& Matrix() const override { return data->BlocksData()->Grid(); }
    Vector2 LeftTopPosition() const override { return position; }
    void SetParent(IDragContainer& container) override { parent = &container; }
    void ClearBlocks(bool releaseToPool) override;

    FakeItemPool* pool;
    std::shared_ptr<BlockGroupData<>> data;
    int index;
    BlockColor color;
    std::vector<IUIBlockPiece*> blocks;
    Vector2 position;
    IDragContainer* parent = nullptr;
    // Read by FakeSlot::IsDragable: a disabled group stays in its slot but cannot be dragged.
    bool disabled = false;
};

class FakeSlot final : public IUIBlockGroupSlot {
  public:
    explicit FakeSlot(CallLog& log, int index) : log_(&log), index_(index) {}

    // Null while the slot is empty.
    IBlockGroup* BlockGroup() const override { return group.get(); }
    bool IsBusy() const override { return busy; }
    bool BlockVisible() const override { return visible; }
    // The group is tested before it is dereferenced, so an empty slot is simply not dragable.
    // Visibility has no say in the answer.
    bool IsDragable() const override { return !busy && group && !group->disabled; }
    // No offset is applied between finger and group, so a drag position is exactly where the
    // anchor of the group ends up.
    void UpdateFingerOffset(Vector2 /*screenPosition*/, IGameBoard& /*board*/) override {}
    void SetSelected(bool selected) override;
    void UpdateBlockGroupPosition(Vector2 dragPosition) override {
        if (group) group->position = dragPosition;
    }
    void SetBlock(std::unique_ptr<IBlockGroup> blockGroup) override;
    void OnPlace() override;

    FakeBlockGroup* Group() const { return group.get(); }

    std::unique_ptr<FakeBlockGroup> group;
    bool busy = false;
    bool visible = true;
    int selects = 0;
    int returns = 0;

  private:
    CallLog* log_;
    int index_;
};

// The board view: a grid of piece places, waits 10 ms to build, keeps the preview calls.
class FakeBoard final : public IGameBoard {
  public:
    FakeBoard(FakeItemPool& pool, CallLog& log) : pool_(&pool), log_(&log) {}

    engine::Task<void> Init(Vector2Int size) override;
    void SetBlock(IUIBlockPiece& piece, Vector2Int cell) override;
    bool RemoveBlock(IUIBlockPiece& piece) override;
    std::optional<std::reference_wrapper<IUIBlockPiece>> GetBlockByPos(
        Vector2Int cell) const override;
    void Clear() override;
    std::optional<Vector2Int> TryGetOverCellPos(Vector2 worldPosition) const override;
    void ShowSetupBlockPreview(const IBlockGroup& blockGroup,
                               std::span<const Vector2Int> cellPoints) override;
    // Forgets the ghost cells only; the highlighted cells have their own clearing call below.
    void ClearPreviewBlocks() override { ghosts.clear(); }
    void ShowFullRowAndColumnPreview(std::span<const Vector2Int> cellPoints,
                                     BlockColor color) override;
    // Empties the cells but leaves highlightColor at its last value, so the colour means something
    // only while highlighted is not empty.
    void ClearFullPreviewCells() override { highlighted.clear(); }
    IDragContainer& BlockDragContainer() override { return dragContainer; }

    // Cells holding a piece view.
    int PieceCount() const { return static_cast<int>(pieceCells_.size()); }
    FakePiece* PieceAt(Vector2Int cell) const;
    // The width is 0 from construction, which serves as the mark of a board not built yet.
    bool Built() const { return width_ > 0; }

    std::vector<Vector2Int> ghosts;
    std::vector<Vector2Int> highlighted;
    BlockColor highlightColor = BlockColor::None;
    FakeDragContainer dragContainer;
    int clears = 0;
    int initFrames = 0;  // extra frames Init waits after its 10 ms

  private:
    FakeItemPool* pool_;
    CallLog* log_;
    int width_ = 0;
    int height_ = 0;
    std::map<Vector2Int, IUIBlockPiece*> pieces_;
    // The same placements as pieces_, looked up from the piece. The two maps have to change
    // together, because PieceCount reads its number from this one.
    std::map<IUIBlockPiece*, Vector2Int> pieceCells_;
};

}  // namespace game_test
