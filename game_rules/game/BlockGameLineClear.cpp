// Line clearing and combos: the settlement's clear sequence of BlockGameBase.

#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "game_rules/PlayLimits.h"
#include "game_rules/game/BlockGameBase.h"

#include <string_view>

namespace Velmora::scripts::GameLogic {

namespace {

// Awaits one mode step of the clear. A step that fails is logged and the clear goes on, so the
// turn still settles; only a shutdown ends the sequence (with TaskCanceled).
engine::Task<void> AwaitTolerated(engine::Task<void> step, engine::CancellationToken token,
                                  std::string_view what) {
    // The empty task that StartTolerated hands back for a step that threw on starting is not
    // awaited; control drops to the token check below.
    if (step.IsValid()) {
        try {
            co_await step;
        } catch (const std::exception& e) {
            // Once the token is cancelled, the step's failure is not logged: the check after this
            // block ends the sequence anyway.
            if (!token.IsCancellationRequested()) {
                engine::Log::Error("BlockGame - {0} failed, the turn goes on:{1}", what, e.what());
            }
        }
    }
    // Runs after a finished, a failed and a skipped step alike, so the caller never goes on to
    // change the board after a shutdown.
    token.ThrowIfCancellationRequested();
}

// Starts a mode step, logging a step that throws before it returns its task.
template <class StartFn>
engine::Task<void> StartTolerated(StartFn start, std::string_view what) {
    // Covers only what is thrown while the step is being started. A failure inside the returned
    // task surfaces when AwaitTolerated awaits it.
    try {
        return start();
    } catch (const std::exception& e) {
        engine::Log::Error("BlockGame - {0} failed, the turn goes on:{1}", what, e.what());
        return {};
    }
}

}  // namespace

void BlockGameBase::ClearMatchBlocks() {
    _clearSequence = RunClearSequence(LifetimeToken());
}

engine::Task<void> BlockGameBase::RunClearSequence(engine::CancellationToken token) {
    // With no full line the state goes straight to 2: the combo stays as it is, nothing is saved
    // and no clear event is fired.
    if (_previewFullRowIndexes.empty() && _previewFullColumnIndexes.empty()) {
        _clearState = 2;
        co_return;
    }
    // The sequence works on its own copies: later drags rebuild the preview lists.
    std::vector<int> clearRowIndexes = _previewFullRowIndexes;
    std::vector<int> clearColumnIndexes = _previewFullColumnIndexes;
    _previewFullRowIndexes.clear();
    _previewFullColumnIndexes.clear();
    auto clearBlockPieces = std::make_shared<ClearBlockPieceMap>();

    // Raised before the step starts, so the clear event built at the end carries the new count:
    // the first clear after a count of 0 reports 1.
    _comboCount = PlayLimits::SaturatingAdd(_comboCount, 1);
    _comboMissPlaceCount = 0;

    std::vector<Vector2Int> placeCells = _setCells.Items();
    // The lambda borrows locals by reference, which holds because StartTolerated calls it before
    // returning. The board model still contains the full lines during this step, and a mode may
    // read them there, as the adventure mode does for its treasures.
    engine::Task<void> presentation = StartTolerated(
        [&] {
            return OnLineClear(clearRowIndexes, clearColumnIndexes, clearBlockPieces,
                               std::move(placeCells));
        },
        "line clear presentation");
    co_await AwaitTolerated(std::move(presentation), token, "line clear presentation");

    // The model is emptied only after the presentation, and also when that step failed. A cell
    // where a cleared row crosses a cleared column is covered by both loops.
    BlockDataMapExtra& map = Map();
    for (const int row : clearRowIndexes)
        map.ClearRowSet(row);
    for (const int column : clearColumnIndexes)
        map.ClearColumnSet(column);

    // The map is shared with the clear step, which may fill it with the pieces it took off. If the
    // step leaves it empty, nothing is recycled here.
    std::vector<IUIBlockPiece*> clearedPieces;
    clearedPieces.reserve(clearBlockPieces->size());
    for (const auto& [cell, piece] : *clearBlockPieces) {
        if (piece) clearedPieces.push_back(piece);
    }
    AddRecycleBlockPiece(clearedPieces);

    engine::Task<void> afterClear =
        StartTolerated([this] { return AfterLineClear(); }, "after-clear step");
    co_await AwaitTolerated(std::move(afterClear), token, "after-clear step");

    // Saving comes after the lines are gone and the after-clear step has run, so the save is made
    // from the settled board. The state becomes 2 before the event is fired.
    UI().SaveGame();
    _clearState = 2;
    FireEvent(GetBlockClearEventArgs(clearRowIndexes, clearColumnIndexes));
}

// The default step completes at once and leaves the piece map untouched; a mode overrides it to
// score and to show the clear.
engine::Task<void> BlockGameBase::OnLineClear(
    std::vector<int> /*rowIndexes*/, std::vector<int> /*colIndexes*/,
    std::shared_ptr<ClearBlockPieceMap> /*clearBlockPieces*/,
    std::vector<Vector2Int> /*placeCells*/) {
    return engine::CompletedTask();
}

engine::Task<void> BlockGameBase::AfterLineClear() {
    return engine::CompletedTask();
}

int BlockGameBase::CalcMatchLineScore(const std::vector<int>& fullRowIndexes,
                                      const std::vector<int>& fullColumnIndexes) {
    // Ten points a line, rows and columns alike: two rows and one column give (2 + 1) * 10 = 30. A
    // crossing is not deducted.
    return static_cast<int>(fullRowIndexes.size() + fullColumnIndexes.size()) * 10;
}

std::unique_ptr<Events::GameBlockClearEventArgs> BlockGameBase::GetBlockClearEventArgs(
    const std::vector<int>& clearRowIndexes, const std::vector<int>& clearColumnIndexes) {
    auto args = Events::BlockGameEventArgs::Create<Events::GameBlockClearEventArgs>(
        GameType(), _context.EventPool);
    args->ClearCount =
        static_cast<std::int32_t>(clearRowIndexes.size() + clearColumnIndexes.size());
    args->ComboCount = _comboCount;
    args->CurrentScore = GetScore();
    return args;
}

// Hides the pieces now but only collects them; they go back to the pool when ReleaseRecycledPieces
// runs.
void BlockGameBase::AddRecycleBlockPiece(std::span<IUIBlockPiece* const> blockPieces) {
    for (IUIBlockPiece* piece : blockPieces) {
        if (!piece) continue;
        piece->SetActive(false);
        _recycleBlockPieces.insert(piece);
    }
}

void BlockGameBase::ReleaseRecycledPieces() {
    for (IUIBlockPiece* piece : _recycleBlockPieces)
        _context.GameItemPool.Release(*piece);
    // Emptied after the release, so a later call cannot give the same pieces back twice.
    _recycleBlockPieces.clear();
}

}  // namespace Velmora::scripts::GameLogic
