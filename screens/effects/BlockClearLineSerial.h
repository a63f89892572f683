#pragma once

#include "app_shell/entity/EntityManagerComponent.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "game_rules/ports/IBlockLineClear.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/effects/ILineClearBoard.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::scripts::GameEffect {

// The line-clear presentation both game screens hand the rules: one effect entity per cleared
// line, rows first, then columns, each placed after the previous one is shown; every effect
// takes its line's pieces off the board on its own schedule. Once all are placed the break
// sound plays and the screen's addition task starts; Execute completes when every line and
// then the addition task are done. Used for one clear, then dropped.
//
// The owner's token (the screen's or the game's) stops everything: effects hide, nothing
// touches the board again, and the waiting tasks end with TaskCanceled. Dropping the
// presentation does the same.
class BlockClearLineSerial final : public IBlockLineClear {
  public:
    static constexpr const char* ClearLineEntityGroup =
        FrameworkComponents::EntityGroups::BlockClearEffect;
    static constexpr int PieceClearDelay = 60;  // ms
    static constexpr const char* ClearLineEffectAsset =
        "Assets/Quorrin2023/Prefabs_Drosk_redisign/BlockPieceClear2.prefab";
    static constexpr const char* JetEffectAsset =
        "Assets/Quorrin2023/Prefabs_style1/ItemBlockClear02_Tail_Style1.prefab";

    struct Services {
        FrameworkComponents::EntityManagerComponent& Entities;
        GameLogic::ISoundManager& Sound;
    };

    // The asset argument is not used: every clear shows the one line effect.
    BlockClearLineSerial(ILineClearBoard& gameBoard, engine::GameObject& clearEffectContainer,
                         std::string clearLineEffectAsset, Services services,
                         engine::CancellationToken ownerToken = {});
    ~BlockClearLineSerial() override;
    BlockClearLineSerial(const BlockClearLineSerial&) = delete;
    BlockClearLineSerial& operator=(const BlockClearLineSerial&) = delete;

    engine::Task<void> Execute(std::vector<int> rowIndexes, std::vector<int> colIndexes) override;
    engine::Task<void> AsyncWaitForCompletion() override;
    engine::Task<void> AsyncWaitClearCompletion() override;
    void AddAdditionTask(AdditionTask task) override { _additionTask = std::move(task); }

    // Takes the piece off one cell after delayMs (game time) and, when there was one, shows a
    // clear effect on the cell that completes doneTask when it is over. Unused by Execute.
    engine::Task<void> ShowPieceRemoveEffect(GameLogic::Vector2Int cell,
                                             engine::TaskCompletionSource<bool> doneTask,
                                             int delayMs);

    bool PlaySound() const { return playSound_; }
    void SetPlaySound(bool play) { playSound_ = play; }
    bool ClearComplete() const { return clearComplete_; }
    bool IsComplete() const { return isComplete_; }
    const std::string& ClearLineEffectAssetName() const { return clearLineEffectAsset_; }

  private:
    // The completion of the line's effect, or none when the line was cleared without one.
    engine::Task<std::optional<engine::TaskCompletionSource<bool>>> ShowLine(bool isRow,
                                                                             int lineIndex);
    // A line whose effect could not be shown still has to leave the board.
    void RemoveLineDirectly(bool isRow, int lineIndex);

    ILineClearBoard& _gameBoard;
    engine::WeakRef<engine::GameObject> clearEffectContainer_;
    std::string clearLineEffectAsset_;
    Services services_;
    bool playSound_ = true;
    bool clearComplete_ = false;
    bool isComplete_ = false;
    AdditionTask _additionTask;
    // Cancelled by the owner's token or by this presentation going away.
    engine::CancellationSource lifetime_;
    engine::CancellationRegistration ownerRegistration_;
};

}  // namespace Velmora::scripts::GameEffect
