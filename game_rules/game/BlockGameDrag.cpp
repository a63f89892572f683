// Dragging and placing a block group: the drag side of BlockGameBase.

#include "engine/core/Log.h"
#include "game_rules/GameConstant.h"
#include "game_rules/PlayLimits.h"
#include "game_rules/game/BlockGameBase.h"

#include <utility>

namespace Velmora::scripts::GameLogic {

bool BlockGameBase::IsPlacementOpen() const {
    // A placement waits for the next frame step to settle; until then the preview lists hold
    // the lines that settlement clears, so neither a move nor a second drop may rewrite them.
    return _state == GameState::Playing && !_hasBlockSet && _blockDataMap &&
           _blockGroupOverBoardChecker;
}

void BlockGameBase::ClearDragPreviews() {
    if (!_board) return;
    _board->ClearPreviewBlocks();
    _board->ClearFullPreviewCells();
}

void BlockGameBase::OnBlockSelect(IUIBlockGroupSlot* slot, Vector2 screenPos) {
    // One drag at a time: the relay selects again when a drag begins, and a fast drag may
    // begin over another slot; taking that one would leave the first group lifted with no
    // drag left to place or return it.
    if (!slot || _slotSelected || !slot->IsDragable()) return;
    IBlockGroup* group = slot->BlockGroup();
    if (!group || !_board || !_blockDataMap) return;

    slot->UpdateFingerOffset(screenPos, *_board);
    slot->SetSelected(true);
    group->SetParent(_board->BlockDragContainer());
    _slotSelected = slot;
    PlaySound(SoundType::PickBlock);
}

void BlockGameBase::UpdateDragBlockPosition(Vector2 screenPos, const ICamera* cam) {
    if (!_slotSelected || !cam || !_board) return;
    const std::optional<Vector2> local =
        _board->BlockDragContainer().ScreenPointToLocalPoint(screenPos, *cam);
    if (!local) return;
    _slotSelected->UpdateBlockGroupPosition(*local);
}

void BlockGameBase::OnDragMove(const PointerEventData& eventData) {
    if (!_slotSelected) return;
    IBlockGroup* group = _slotSelected->BlockGroup();
    if (!group) return;
    UpdateDragBlockPosition(eventData.position, eventData.pressEventCamera);
    if (!IsPlacementOpen()) return;

    ClearDragPreviews();
    BlockGroupOverBoardInfo& checker = *_blockGroupOverBoardChecker;
    checker.Check(*group, *_blockDataMap);
    _setCells.clear();
    if (!CanPlaceBlockGroup(*group, checker)) return;

    checker.TakeOverCells(_setCells);
    _board->ShowSetupBlockPreview(*group, _setCells.Items());

    _previewFullRowIndexes.clear();
    _previewFullColumnIndexes.clear();
    _previewFullCellPoints.clear();
    _blockDataMap->MockSetFindFullRowsAndColumns(_setCells.Items(), _previewFullRowIndexes,
                                                 _previewFullColumnIndexes);
    FindFullPreviewCells(_previewFullRowIndexes, _previewFullColumnIndexes, _previewFullCellPoints);
    if (!_previewFullCellPoints.empty()) {
        _board->ShowFullRowAndColumnPreview(_previewFullCellPoints.Items(), group->Color());
    }
}

void BlockGameBase::OnDragEnd(const PointerEventData& /*eventData*/) {
    if (!_slotSelected) return;
    // The drag is over whatever follows: should a step below fail, the slot can still be
    // picked up again rather than refusing every later press as already selected.
    IUIBlockGroupSlot& slot = *std::exchange(_slotSelected, nullptr);
    IBlockGroup* group = slot.BlockGroup();

    bool placed = false;
    if (group && IsPlacementOpen()) {
        BlockGroupOverBoardInfo& checker = *_blockGroupOverBoardChecker;
        if (checker.Check(*group, *_blockDataMap) && CanPlaceBlockGroup(*group, checker)) {
            // The drop position decides, whatever the moves of this drag showed.
            _setCells.clear();
            checker.TakeOverCells(_setCells);
            _previewFullRowIndexes.clear();
            _previewFullColumnIndexes.clear();
            _blockDataMap->MockSetFindFullRowsAndColumns(_setCells.Items(), _previewFullRowIndexes,
                                                         _previewFullColumnIndexes);
            _hasBlockSet = PlaceBlock(*group, _setCells);
            if (_hasBlockSet) {
                // The pieces belong to the board now; the emptied view goes.
                group->ClearBlocks(false);
                slot.OnPlace();
                checker.SetBlocks(nullptr);
                slot.SetBlock(nullptr);
                OnBlockPlaced(slot);
                placed = true;
            } else {
                _previewFullRowIndexes.clear();
                _previewFullColumnIndexes.clear();
            }
        }
    }
    if (!placed) {
        slot.SetSelected(false);
        PlaySound(SoundType::PlaceCancel);
    }
    ClearDragPreviews();
}

void BlockGameBase::FindFullPreviewCells(const std::vector<int>& fullRowIndexes,
                                         const std::vector<int>& fullColumnIndexes,
                                         CellSet& points) const {
    const BlockDataMapExtra& map = Map();
    for (const int row : fullRowIndexes)
        map.GetRowSet(row, points);
    for (const int column : fullColumnIndexes)
        map.GetColSet(column, points);
}

bool BlockGameBase::CanPlaceBlockGroup(IBlockGroup& /*blockGroup*/,
                                       BlockGroupOverBoardInfo& /*blockGroupOverBoardChecker*/) {
    return _blockGroupOverBoardChecker && _blockGroupOverBoardChecker->IsOk();
}

bool BlockGameBase::PlaceBlock(IBlockGroup& blockGroup, const CellSet& placeCells) {
    const auto pieces = blockGroup.Blocks();
    const std::shared_ptr<BlockGroupData<>>& data = blockGroup.Data();
    const int slotIndex = blockGroup.BlockGroupIndex();
    const bool slotKnown = _blockGroupDataArray && slotIndex >= 0 &&
                           slotIndex < static_cast<int>(_blockGroupDataArray->size());
    // Each filled shape cell takes one piece on its own cell: a view whose pieces, cells and
    // shape differ in number would mark cells without a piece or leave pieces off the board.
    const bool shapeKnown = data && data->HasBlocksData();
    const bool countsMatch =
        shapeKnown && pieces.size() == placeCells.size() &&
        placeCells.size() == static_cast<std::size_t>(data->BlocksData()->SetCount());
    if (!countsMatch || !slotKnown || !_board) {
        engine::Log::Error("BlockGame - PlaceBlock refused. pieces:{0} cells:{1} slot:{2}",
                           pieces.size(), placeCells.size(), slotIndex);
        return false;
    }
    BlockDataMapExtra& map = Map();
    const BlockDataMapExtra& shape = *data->BlocksData();

    ++_placeCount;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        IUIBlockPiece& piece = *pieces[i];
        const Vector2Int cell = placeCells[i];
        _board->SetBlock(piece, cell);
        map.SetPos(cell, blockGroup.Color());
        map.SetExt(cell, shape.GetExt(piece.Loc()));
    }
    (*_blockGroupDataArray)[static_cast<std::size_t>(slotIndex)] = nullptr;

    const bool clearsLines = !_previewFullRowIndexes.empty() || !_previewFullColumnIndexes.empty();
    if (!clearsLines) {
        _comboMissPlaceCount = PlayLimits::SaturatingAdd(_comboMissPlaceCount, 1);
        if (_comboCount >= 1 && _comboMissPlaceCount >= GameConstant::ComboMissResetCount) {
            _comboCount = -1;
            OnComboMiss();
        }
    }
    OnBlockGroupPlace(blockGroup);
    PlaySound(SoundType::PlaceBlock);
    // A board with full lines is never saved: a game killed before they clear would resume
    // with lines that never score. A clearing turn is saved once its clear is done; until
    // then the last save is the one before this placement.
    if (!clearsLines) UI().SaveGame();
    FireEvent(CreateBlockGroupPlaceEventArgs(blockGroup, placeCells));
    return true;
}

std::unique_ptr<Events::GamePlaceBlockEventArgs> BlockGameBase::CreateBlockGroupPlaceEventArgs(
    const IBlockGroup& /*blockGroup*/, const CellSet& /*placeCells*/) {
    auto args = Events::BlockGameEventArgs::Create<Events::GamePlaceBlockEventArgs>(
        GameType(), _context.EventPool);
    args->PlaceBlockCount = _placeCount;
    return args;
}

}  // namespace Velmora::scripts::GameLogic
