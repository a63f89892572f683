#pragma once

#include "app_shell/entity/EntityManagerComponent.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/math/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "game_rules/ports/IBlockLineClear.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/effects/ILineClearBoard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
class ViewTemplate;
}

namespace Velmora::scripts::GameEffect {

// The cell-wave presentation of a line clear, the alternative to BlockClearLineSerial: the
// cleared rows and columns lose their pieces cell by cell as a wave from cell 0 of every line,
// 60 ms a step, each cell with its own small effect, while a trail runs down each line. A cell
// where a row and a column cross goes once, at the earlier of its two steps (its row's on a
// tie). Execute completes when every cell's effect and then the addition task are done. Used
// for one clear, then dropped; the owner's token (or dropping it) stops everything.
class BlockLineClear2 final : public IBlockLineClear {
  public:
    static constexpr int PieceClearDelay = 60;  // ms per cell index
    static constexpr const char* ClearLineEntityGroup =
        FrameworkComponents::EntityGroups::BlockClearEffect;
    // The effect of one cell: a small burst that lasts as long as a line's removal.
    static constexpr const char* CellClearEffectAsset =
        "Assets/Velmora/Prefab/BlockPieceClearCell.prefab";
    static constexpr const char* JetEffectAsset =
        "Assets/Quorrin2023/Prefabs_style1/ItemBlockClear02_Tail_Style1.prefab";
    // The trail's particle child, turned along its line.
    static constexpr const char* JetParticlePath = "Content/Particleshine";
    static constexpr double JetStartDelay = 0.3;
    static constexpr double JetLinger = 1.0;

    // Loads the trail's view; it answers after the call (or fails).
    using LoadTemplate =
        std::function<engine::Task<std::shared_ptr<const GameFramework::ViewTemplate>>(
            std::string assetName)>;
    struct Services {
        FrameworkComponents::EntityManagerComponent& Entities;
        GameLogic::ISoundManager& Sound;
        // None: no trails (the cells still go).
        LoadTemplate LoadJet;
    };

    // One cell of the wave and when it goes, from the start of Execute.
    struct WaveStep {
        GameLogic::Vector2Int cell;
        int delayMs;
        friend bool operator==(const WaveStep&, const WaveStep&) = default;
    };
    // Rows run over the board's width, columns over its height; every cell once, in the order
    // the wave takes them (step by step; in a step rows first, in the given order).
    static std::vector<WaveStep> WaveSchedule(GameLogic::Vector2Int boardSize,
                                              const std::vector<int>& rowIndexes,
                                              const std::vector<int>& colIndexes);

    BlockLineClear2(ILineClearBoard& gameBoard, engine::GameObject& clearEffectContainer,
                    std::string clearLineEffectAsset, Services services,
                    engine::CancellationToken ownerToken = {});
    ~BlockLineClear2() override;
    BlockLineClear2(const BlockLineClear2&) = delete;
    BlockLineClear2& operator=(const BlockLineClear2&) = delete;

    engine::Task<void> Execute(std::vector<int> rowIndexes, std::vector<int> colIndexes) override;
    engine::Task<void> AsyncWaitForCompletion() override;
    engine::Task<void> AsyncWaitClearCompletion() override;
    void AddAdditionTask(AdditionTask task) override { _additionTask = std::move(task); }

    // After delayMs (game time) takes the piece off the cell and shows the cell's effect,
    // which completes doneTask when it is over. A cell without a piece (or whose effect cannot
    // be shown) completes doneTask at once: its step is done, and the wave must end.
    engine::Task<void> ShowPieceRemoveEffect(GameLogic::Vector2Int cell,
                                             engine::TaskCompletionSource<bool> doneTask,
                                             int delayMs);
    // A trail from `from` to `to` (world), moving over `duration` seconds after 0.3 s, then
    // gone 1 s after it arrived.
    engine::Task<void> ShowJetEffect(engine::Vector3 from, engine::Vector3 to, double duration);

    bool PlaySound() const { return playSound_; }
    void SetPlaySound(bool play) { playSound_ = play; }
    bool ClearComplete() const { return clearComplete_; }
    bool IsComplete() const { return isComplete_; }

  private:
    void StartJet(GameLogic::Vector2Int fromCell, GameLogic::Vector2Int toCell, double duration);

    ILineClearBoard& _gameBoard;
    engine::WeakRef<engine::GameObject> clearEffectContainer_;
    std::string clearLineEffectAsset_;
    Services services_;
    bool playSound_ = true;
    bool clearComplete_ = false;
    bool isComplete_ = false;
    AdditionTask _additionTask;
    std::vector<engine::Task<void>> running_;
    // Cancelled by the owner's token or by this presentation going away.
    engine::CancellationSource lifetime_;
    engine::CancellationRegistration ownerRegistration_;
};

}  // namespace Velmora::scripts::GameEffect
