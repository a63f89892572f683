/*
 * Runs one clear as a coroutine that shows the line effects one after another and then waits for
 * them together. ShowLine returns a completion for each effect it manages to create, and Execute
 * gathers these before it plays the sound and starts the addition task. Two flags record how far
 * it has come, and the AsyncWait methods wait on them. The waits use the token of lifetime_, which
 * the owner's token or the destructor cancels.
 */
#include "screens/effects/BlockClearLineSerial.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/FlagWait.h"

#include <chrono>
#include <exception>

namespace Velmora::scripts::GameEffect {

// The board is held by plain reference and must outlive this object; the container is held weakly
// and looked up again before each use.
BlockClearLineSerial::BlockClearLineSerial(ILineClearBoard& gameBoard,
                                           engine::GameObject& clearEffectContainer,
                                           std::string /*clearLineEffectAsset*/, Services services,
                                           engine::CancellationToken ownerToken)
    : _gameBoard(gameBoard),
      clearEffectContainer_(clearEffectContainer),
      clearLineEffectAsset_(ClearLineEffectAsset),
      services_(services) {
    ownerRegistration_ = ownerToken.Register([this] { lifetime_.Cancel(); });
}

BlockClearLineSerial::~BlockClearLineSerial() {
    // The registered callback captures this, so it is dropped first. The cancel then ends tasks
    // still waiting on the token.
    ownerRegistration_ = {};
    lifetime_.Cancel();
}

engine::Task<void> BlockClearLineSerial::Execute(std::vector<int> rowIndexes,
                                                 std::vector<int> colIndexes) {
    const engine::CancellationToken token = lifetime_.Token();
    std::vector<engine::Task<bool>> completions;
    for (int row : rowIndexes)
        if (auto done = co_await ShowLine(true, row)) completions.push_back(done->GetTask(token));
    for (int column : colIndexes)
        if (auto done = co_await ShowLine(false, column))
            completions.push_back(done->GetTask(token));
    // A cancel during placing stops here, before the sound and the addition task.
    token.ThrowIfCancellationRequested();

    if (playSound_) services_.Sound.PlaySound(Constant::SoundType::BlockBreak, -1);
    engine::Task<void> addition;
    if (_additionTask) addition = _additionTask();

    // Only the end of each effect matters, so its result is ignored. Lines removed without an
    // effect have no entry here.
    for (auto& completion : completions)
        static_cast<void>(co_await completion);
    // Set before the addition task is awaited, so those waiting only for the clear can go on
    // earlier.
    clearComplete_ = true;
    if (addition.IsValid()) co_await addition;
    token.ThrowIfCancellationRequested();
    isComplete_ = true;
}

engine::Task<std::optional<engine::TaskCompletionSource<bool>>> BlockClearLineSerial::ShowLine(
    bool isRow, int lineIndex) {
    const engine::CancellationToken token = lifetime_.Token();
    const GameLogic::Vector2Int size = _gameBoard.BoardSize();
    // Index of the line's far cell: on a board 8 wide, row 3 runs from {0, 3} to {7, 3}.
    const int last = (isRow ? size.x : size.y) - 1;
    const auto first = _gameBoard.CellWorldPosition(isRow ? GameLogic::Vector2Int{0, lineIndex}
                                                          : GameLogic::Vector2Int{lineIndex, 0});
    const auto end = _gameBoard.CellWorldPosition(isRow ? GameLogic::Vector2Int{last, lineIndex}
                                                        : GameLogic::Vector2Int{lineIndex, last});
    engine::GameObject* container = clearEffectContainer_.Get();
    if (!first || !end || container == nullptr) {
        engine::Log::Warning("BlockClearLineSerial - no line {0} {1} to show on this board",
                             isRow ? "row" : "column", lineIndex);
        RemoveLineDirectly(isRow, lineIndex);
        co_return std::nullopt;
    }

    BoardBlockLineClearEffectData data;
    data.GameBoard = &_gameBoard;
    data.LineIndex = lineIndex;
    data.Container = *container;
    // The effect is placed halfway between the end cells: ends at x 2 and 16 give 9.
    data.Position = (*first + *end) * 0.5F;
    data.IsRow = isRow;
    data.Token = token;
    // Copies of a completion source share one result, so the caller can wait on this one while the
    // effect completes the copy in data.
    engine::TaskCompletionSource<bool> done = data.CompletedCallback;
    try {
        co_await services_.Entities.CreateEntity<BlockPieceClearEffect>(
            clearLineEffectAsset_, ClearLineEntityGroup, data, token);
    } catch (const engine::TaskCanceled&) {
        // A cancel is not a failed effect: it must pass through, or the fallback below would still
        // change the board.
        throw;
    } catch (const std::exception& e) {
        // Without its effect the line must still clear, or the turn would never end.
        engine::Log::Error("BlockClearLineSerial - line effect failed: {0}", e.what());
        RemoveLineDirectly(isRow, lineIndex);
        co_return std::nullopt;
    }
    co_return done;
}

engine::Task<void> BlockClearLineSerial::ShowPieceRemoveEffect(
    GameLogic::Vector2Int cell, engine::TaskCompletionSource<bool> doneTask, int delayMs) {
    const engine::CancellationToken token = lifetime_.Token();
    if (delayMs > 0) co_await engine::Delay(std::chrono::milliseconds(delayMs), token);
    const auto position = _gameBoard.CellWorldPosition(cell);
    engine::GameObject* container = clearEffectContainer_.Get();
    // RemoveBlock is tested last, so the piece is taken off only when its effect has a position
    // and a container.
    if (!position || container == nullptr || !_gameBoard.RemoveBlock(cell)) co_return;
    BoardBlockLineClearEffectData data;
    data.Container = *container;
    data.Position = *position;
    data.cellIdx = cell;
    data.CompletedCallback = doneTask;
    data.Token = token;
    co_await services_.Entities.CreateEntity<BlockPieceClearEffect>(
        clearLineEffectAsset_, ClearLineEntityGroup, data, token);
}

// Goes over the whole line at once and ignores RemoveBlock's result, so a cell already emptied by
// a crossing line does not stop it.
void BlockClearLineSerial::RemoveLineDirectly(bool isRow, int lineIndex) {
    const GameLogic::Vector2Int size = _gameBoard.BoardSize();
    const int length = isRow ? size.x : size.y;
    for (int i = 0; i < length; ++i)
        _gameBoard.RemoveBlock(isRow ? GameLogic::Vector2Int{i, lineIndex}
                                     : GameLogic::Vector2Int{lineIndex, i});
}

// The flag is a member, so the wait is tied to the lifetime token, which the destructor cancels.
engine::Task<void> BlockClearLineSerial::AsyncWaitForCompletion() {
    return WaitForFlag(&isComplete_, lifetime_.Token());
}

engine::Task<void> BlockClearLineSerial::AsyncWaitClearCompletion() {
    return WaitForFlag(&clearComplete_, lifetime_.Token());
}

}  // namespace Velmora::scripts::GameEffect
