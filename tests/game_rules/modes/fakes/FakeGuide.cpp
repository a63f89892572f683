/*
 * Plays a scripted guide for the classic game: it logs calls, supplies the opening snapshot and
 * block sets, and after a clear either puts up the next board or ends itself.
 */
#include "game_rules/modes/fakes/FakeGuide.h"

namespace game_test {

void FakeGuide::Destroy() {
    log_->Add("Guide.Destroy");
    ++destroys;
    destroyed = true;
}

void FakeGuide::ProcessInitData(GameStateClassicSerializableData& data) {
    log_->Add("Guide.ProcessInitData");
    // A saved game wins over the start board; without either, data stays untouched and the game
    // starts plainly.
    if (!startBoard || data.Snapshot) return;
    ClassicGameSnapshotData snapshot;
    snapshot.BoardMap = startBoard;
    data.Snapshot = snapshot;
}

std::optional<std::vector<int>> FakeGuide::GetBlockIds(int generateBlockCount) {
    requestedCounts.push_back(generateBlockCount);
    const auto it = blockIds.find(generateBlockCount);
    if (it == blockIds.end()) return std::nullopt;
    return it->second;
}

void FakeGuide::AfterLineClear(BlockGameClassic& game) {
    log_->Add("Guide.AfterLineClear");
    ++afterLineClears;
    // With stepsBeforeEnd at 3, clears one and two may restore nextBoard; the third only sets
    // destroyed, leaving the board and the destroys count alone.
    if (afterLineClears >= stepsBeforeEnd) {
        destroyed = true;
        return;
    }
    if (nextBoard) game.RestoreBoard(*nextBoard);
}

void FakeGuide::OnBlockSelect(IUIBlockGroupSlot* /*slot*/, Vector2 /*screenPos*/) {
    log_->Add("Guide.OnBlockSelect");
}

void FakeGuide::OnDragEnd(const PointerEventData& /*eventData*/) {
    log_->Add("Guide.OnDragEnd");
}

void FakeGuide::OnBlockPlaced(IUIBlockGroupSlot& /*slot*/) {
    log_->Add("Guide.OnBlockPlaced");
}

bool FakeGuide::CanPlaceBlockGroup(IBlockGroup& /*blockGroup*/, BlockGroupOverBoardInfo& checker) {
    return checker.ContainBoardCells(targetCells);
}

}  // namespace game_test
