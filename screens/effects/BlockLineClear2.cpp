/*
 * Clears the lines as a wave in which each cell loses its piece after its own delay. WaveSchedule
 * turns the lines into cells with delays, and Execute starts a removal task for each cell and a
 * moving trail for each line, keeping them in running_ so that they overlap. It then plays the
 * sound, starts the addition task and waits for the cells, but not for the trails. Cancelling
 * lifetime_ reaches these tasks through their shared token.
 */
#include "screens/effects/BlockLineClear2.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ParticleGraphic.h"
#include "framework/resource/ViewTemplate.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/FlagWait.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <numbers>
#include <set>

namespace Velmora::scripts::GameEffect {

using GameLogic::Vector2Int;

// Step i takes cell i of each line, so the delays never decrease along the list. With row 2 and
// column 5 on an 8 by 8 board, the shared cell {5, 2} is reached by the column at step 2 and by
// the row at step 5. It is listed once, at 2 * PieceClearDelay, which makes 15 cells in all.
std::vector<BlockLineClear2::WaveStep> BlockLineClear2::WaveSchedule(
    Vector2Int boardSize, const std::vector<int>& rowIndexes, const std::vector<int>& colIndexes) {
    std::vector<WaveStep> steps;
    std::set<Vector2Int> taken;
    const auto take = [&](Vector2Int cell, int step) {
        // The first step to reach a cell wins, which is also its shortest delay. This drops lines
        // listed twice as well.
        if (!taken.insert(cell).second) return;
        steps.push_back({cell, step * PieceClearDelay});
    };
    // A row is as long as the board is wide, a column as it is high.
    const int longest = std::max(boardSize.x, boardSize.y);
    // Runs to the longer side, and the checks inside end the shorter lines: on a board 10 wide and
    // 8 high, columns stop after step 7 and rows after step 9.
    for (int i = 0; i < longest; ++i) {
        if (i < boardSize.x)
            for (int row : rowIndexes)
                take({i, row}, i);
        if (i < boardSize.y)
            for (int column : colIndexes)
                take({column, i}, i);
    }
    return steps;
}

BlockLineClear2::BlockLineClear2(ILineClearBoard& gameBoard,
                                 engine::GameObject& clearEffectContainer,
                                 std::string clearLineEffectAsset, Services services,
                                 engine::CancellationToken ownerToken)
    : _gameBoard(gameBoard),
      clearEffectContainer_(clearEffectContainer),
      clearLineEffectAsset_(std::move(clearLineEffectAsset)),
      services_(std::move(services)) {
    ownerRegistration_ = ownerToken.Register([this] { lifetime_.Cancel(); });
}

BlockLineClear2::~BlockLineClear2() {
    // Dropped before the cancel because the callback captures this.
    ownerRegistration_ = {};
    lifetime_.Cancel();
}

engine::Task<void> BlockLineClear2::Execute(std::vector<int> rowIndexes,
                                            std::vector<int> colIndexes) {
    const engine::CancellationToken token = lifetime_.Token();
    const Vector2Int size = _gameBoard.BoardSize();

    std::vector<engine::Task<bool>> completions;
    for (const WaveStep& step : WaveSchedule(size, rowIndexes, colIndexes)) {
        engine::TaskCompletionSource<bool> source;
        // The task is taken before the source is handed over; both refer to the same result, which
        // the cell's effect or its fallback sets.
        completions.push_back(source.GetTask(token));
        // Stored, not awaited: awaiting here would add the delays up and clear the cells one after
        // another.
        running_.push_back(ShowPieceRemoveEffect(step.cell, source, step.delayMs));
    }

    // Each trail takes as long as its line's wave.
    for (int row : rowIndexes)
        StartJet({0, row}, {size.x - 1, row}, size.x * PieceClearDelay / 1000.0);
    // PieceClearDelay is in milliseconds; dividing by 1000.0 gives seconds without integer
    // division.
    for (int column : colIndexes)
        StartJet({column, 0}, {column, size.y - 1}, size.y * PieceClearDelay / 1000.0);

    if (playSound_) services_.Sound.PlaySound(Constant::SoundType::BlockBreak, -1);
    engine::Task<void> addition;
    if (_additionTask) addition = _additionTask();

    for (auto& completion : completions)
        static_cast<void>(co_await completion);
    // Marks the cells as done while the addition task may still be running; isComplete_ waits for
    // both.
    clearComplete_ = true;
    if (addition.IsValid()) co_await addition;
    token.ThrowIfCancellationRequested();
    isComplete_ = true;
}

// Except on a cancel, each path must lead to doneTask being completed, because Execute waits for
// every cell. A cancel needs no result, as Execute's own wait carries the same token.
engine::Task<void> BlockLineClear2::ShowPieceRemoveEffect(
    Vector2Int cell, engine::TaskCompletionSource<bool> doneTask, int delayMs) {
    const engine::CancellationToken token = lifetime_.Token();
    if (delayMs > 0) co_await engine::Delay(std::chrono::milliseconds(delayMs), token);
    // The piece is removed before the position and container are checked, so the board is cleared
    // even where no effect can be shown.
    const bool removed = _gameBoard.RemoveBlock(cell);
    const auto position = _gameBoard.CellWorldPosition(cell);
    engine::GameObject* container = clearEffectContainer_.Get();
    if (!removed || !position || container == nullptr) {
        // Nothing to show on this cell; its step is over all the same.
        doneTask.TrySetResult(removed);
        co_return;
    }
    BoardBlockLineClearEffectData data;
    data.Container = *container;
    data.Position = *position;
    data.cellIdx = cell;
    data.LineIndex = -1;
    data.CompletedCallback = doneTask;
    data.Token = token;
    try {
        co_await services_.Entities.CreateEntity<BlockPieceClearEffect>(
            clearLineEffectAsset_, ClearLineEntityGroup, data, token);
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        // The piece is already off the board; the wave goes on without this cell's effect.
        engine::Log::Error("BlockLineClear2 - cell effect failed: {0}", e.what());
        doneTask.TrySetResult(true);
    }
}

void BlockLineClear2::StartJet(Vector2Int fromCell, Vector2Int toCell, double duration) {
    const auto from = _gameBoard.CellWorldPosition(fromCell);
    const auto to = _gameBoard.CellWorldPosition(toCell);
    // A trail is optional: without both end positions or a loader the wave runs without it.
    if (!from || !to || !services_.LoadJet) return;
    running_.push_back(ShowJetEffect(*from, *to, duration));
}

engine::Task<void> BlockLineClear2::ShowJetEffect(engine::Vector3 from, engine::Vector3 to,
                                                  double duration) {
    const engine::CancellationToken token = lifetime_.Token();
    const engine::Vector3 delta = to - from;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Direction of the line in degrees: a delta of (5, 0) gives 0 and (0, 5) gives 90. A line of
    // one cell has length 0, and the test avoids dividing by it.
    const float angle = length <= 1e-5F ? 0.0F
                                        : std::atan2(delta.y / length, delta.x / length) * 180.0F /
                                              std::numbers::pi_v<float>;

    std::shared_ptr<const GameFramework::ViewTemplate> jet;
    try {
        jet = co_await services_.LoadJet(JetEffectAsset);
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Warning("BlockLineClear2 - no trail: {0}", e.what());
        co_return;
    }
    // Looked up after the load, since the container may have gone while it was pending.
    engine::GameObject* container = clearEffectContainer_.Get();
    if (!jet || container == nullptr) co_return;
    engine::GameObject& trail = jet->Instantiate(*container);
    // The scene may destroy the trail during the waits below, so later uses go through this weak
    // reference.
    const engine::WeakRef<engine::GameObject> alive(trail);
    if (engine::GameObject* content = trail.FindChild("Content"))
        content->Transform().SetLocalRotation(angle);
    if (engine::GameObject* shine = trail.FindChild(JetParticlePath)) {
        if (auto* particles = shine->GetComponent<engine::ParticleGraphic>()) {
            // The content is turned already; the sparkles' own rotation follows the line.
            particles->System().SetShapeRotation(angle);
            particles->Play();
        }
    }
    // Puts the trail at the line's start, where it stands during JetStartDelay.
    trail.Transform().SetPosition(from);
    try {
        if (auto* tweens = engine::tween::TweenManager::TryCurrent()) {
            auto move = tweens->FromTo<engine::Vector3>(
                [alive](engine::Vector3 at) {
                    if (engine::GameObject* object = alive.Get())
                        object->Transform().SetPosition(at);
                },
                from, to, duration);
            move.SetDelay(JetStartDelay);
            co_await move.Wait(token);
        }
        co_await engine::DelaySeconds(JetLinger, token);
    } catch (const engine::TaskCanceled&) {
        // The trail is destroyed on a cancel too, or it would be left in the scene.
        if (engine::GameObject* object = alive.Get()) object->GetScene().Destroy(*object);
        throw;
    }
    if (engine::GameObject* object = alive.Get()) object->GetScene().Destroy(*object);
}

// Ends after the cells and the addition task, or with the lifetime token when the clear is
// cancelled.
engine::Task<void> BlockLineClear2::AsyncWaitForCompletion() {
    return WaitForFlag(&isComplete_, lifetime_.Token());
}

engine::Task<void> BlockLineClear2::AsyncWaitClearCompletion() {
    return WaitForFlag(&clearComplete_, lifetime_.Token());
}

}  // namespace Velmora::scripts::GameEffect
