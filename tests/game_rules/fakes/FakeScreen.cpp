/*
 * Stands in for the game screen and its line clear effect. The screen rebuilds its slots from the
 * game's data, turns saves and clear requests into records, and logs its calls so tests can check
 * their order. CreateClearLineEffect captures the board model first and then returns a
 * FakeLineClear, whose Execute removes the pieces from the board view. The game pointer starts
 * null, so SetGame has to come before any method that reads the game.
 */
#include "game_rules/fakes/FakeScreen.h"

#include "engine/async/Delay.h"

#include <stdexcept>

namespace game_test {

// Runs in a fixed order: pieces off the board, scripted frames, the additional task, then
// completion. The lists are taken by value, so the coroutine keeps its own copies across the
// waits. A scripted failure comes after the frames and the additional task, and skips both the
// Done entry and done_.
engine::Task<void> FakeLineClear::Execute(std::vector<int> rowIndexes,
                                          std::vector<int> colIndexes) {
    log_->Add("Presentation.Execute");
    // The line effects take the lines' pieces off the board view.
    for (const int row : rowIndexes) {
        // 64 is a scan limit, not the board's size; PieceAt returns null for a cell without a
        // piece, so the surplus positions are skipped.
        for (int x = 0; x < 64; ++x) {
            if (FakePiece* piece = board_->PieceAt(Vector2Int(x, row))) board_->RemoveBlock(*piece);
        }
    }
    // A piece where a row and a column cross is already gone by now. With row 2 and column 5, the
    // piece at (5, 2) left in the row loop, so it is not released twice.
    for (const int column : colIndexes) {
        for (int y = 0; y < 64; ++y) {
            if (FakePiece* piece = board_->PieceAt(Vector2Int(column, y))) {
                board_->RemoveBlock(*piece);
            }
        }
    }
    for (int i = 0; i < script_.frames; ++i)
        co_await engine::NextFrame();
    if (addition_) co_await addition_();
    if (script_.fails) throw std::runtime_error("clear effect could not be shown");
    log_->Add("Presentation.Done");
    done_.TrySetResult();
}

void FakeUIGame::RefreshBlockGroups() {
    log_->Add("RefreshBlockGroups");
    const auto& array = game_->BlockGroupDataArray();
    for (int i = 0; i < 3; ++i) {
        FakeSlot& slot = slots[static_cast<std::size_t>(i)];
        // Releases the old group's pieces and hides the slot, so visible has to be set after it. A
        // slot without data therefore stays visible but empty.
        slot.SetBlock(nullptr);
        slot.visible = true;
        if (!array || static_cast<std::size_t>(i) >= array->size()) continue;
        const auto& data = (*array)[static_cast<std::size_t>(i)];
        if (!data) continue;
        // Generated groups are colourless; the view shows them in one colour.
        slot.SetBlock(std::make_unique<FakeBlockGroup>(*pool_, data, i, BlockColor::Green));
    }
    // The new groups have not been checked against the board yet, so their disabled flags are set
    // last.
    RefreshBlocksPlaceable();
}

void FakeUIGame::RefreshBlocksPlaceable() {
    log_->Add("RefreshBlocksPlaceable");
    for (FakeSlot& slot : slots) {
        if (slot.group) slot.group->disabled = !game_->CanPlaceBlock(*slot.group);
    }
}

void FakeUIGame::SaveGame() {
    log_->Add("SaveGame");
    SaveRecord record;
    if (const BlockDataMapExtra* map = game_->blockDataMap()) record.board = map->Grid();
    if (const auto& array = game_->BlockGroupDataArray()) {
        // One flag per entry, empty ones included: a set whose middle group is used up gives true,
        // false, true.
        for (const auto& group : *array)
            record.slotFilled.push_back(group != nullptr);
    }
    record.comboCount = game_->ComboCount();
    record.comboMissPlaceCount = game_->ComboMissPlaceCount();
    record.placeCount = game_->PlaceCount();
    saves.push_back(std::move(record));
}

std::unique_ptr<IBlockLineClear> FakeUIGame::CreateClearLineEffect(std::vector<int> rowIndexes,
                                                                   std::vector<int> colIndexes,
                                                                   std::vector<Vector2Int> cells,
                                                                   int scoreAdd, int comboCount) {
    log_->Add("CreateClearLineEffect");
    // Throws after logging but before a record is stored, so a failed request shows in the log and
    // not in presentations.
    if (presentation.throws) throw std::runtime_error("no clear effect template");
    // Rows and columns are copied because the loops below still read them; cells is not needed
    // again and is moved.
    PresentationRecord record{rowIndexes, colIndexes, std::move(cells), scoreAdd, comboCount, true};
    const BlockDataMapExtra& map = *game_->blockDataMap();
    for (const int row : rowIndexes) {
        // The flag starts true and one unset cell turns it false for good. It stays true only if
        // the game asks for the effect before clearing the lines in its model.
        for (int x = 0; x < map.Width(); ++x)
            record.linesOccupied = record.linesOccupied && map.HasSet(x, row);
    }
    for (const int column : colIndexes) {
        for (int y = 0; y < map.Height(); ++y)
            record.linesOccupied = record.linesOccupied && map.HasSet(column, y);
    }
    presentations.push_back(std::move(record));
    // The effect copies the script, so changing presentation later affects only effects created
    // afterwards.
    return std::make_unique<FakeLineClear>(*board_, presentation, *log_);
}

engine::Task<void> FakeUIGame::ShowPraiseText(PraiseType /*praiseType*/, Vector2 /*position*/) {
    log_->Add("ShowPraiseText");
    // Already finished, so a caller that awaits the praise text loses no frames.
    return engine::CompletedTask();
}

}  // namespace game_test
