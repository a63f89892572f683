#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Animator.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/ParticleGraphic.h"
#include "framework/entity/EntityLogic.h"
#include "game_rules/Vector2Int.h"
#include "screens/effects/ILineClearBoard.h"

#include <optional>
#include <vector>

namespace Velmora::scripts::GameEffect {

// The open data of a line-clear effect entity.
struct BoardBlockLineClearEffectData {
    engine::WeakRef<engine::GameObject> Container{};
    engine::Vector3 Position{};
    // The cell of a single-cell effect; (0, 0) for line effects.
    GameLogic::Vector2Int cellIdx{0, 0};
    // Borrowed: the presentation that shows the effect keeps the board alive, and Token ends
    // the effect before the board goes.
    ILineClearBoard* GameBoard = nullptr;
    bool IsRow = true;
    int LineIndex = -1;
    engine::TaskCompletionSource<bool> CompletedCallback{};
    // The owner's cancellation (the screen closing, the game replayed): the effect stops, never
    // touches the board again and hides itself.
    engine::CancellationToken Token{};
};

// When each piece of a line of `lineLength` cells is taken off, measured from the show. A
// line of eight: 1 ms cells 0 and 1, then 20, 40, 60, 90, 90 and 140 ms more for cells 2 to
// 7, 441 ms in all. Other lengths keep that curve, stretched over their cells.
struct LineRemovalStep {
    int atMs;
    std::vector<int> cells;
};
std::vector<LineRemovalStep> LineRemovalSchedule(int lineLength);

// Base of the line-clear effect entities: placed by their data under its container, played,
// and hidden after HideAfterShowTime seconds when that is above 0.
class BoardBlockLineClearEffectBase : public GameFramework::EntityLogic {
  public:
    static constexpr const char* ShowState = "BlockClear_Style1";

    const std::optional<BoardBlockLineClearEffectData>& Data() const { return Data_; }
    virtual double HideAfterShowTime() const { return 1.5; }
    // Reports the effect done and hides it through the framework.
    void Hide();

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnShow(const GameFramework::UserData& userData) override;
    void OnHide(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnDestroy() override;

    // Ends with the hide, the entity's destruction or the owner's cancellation.
    engine::CancellationToken ShowToken() const { return showLifetime_.Token(); }
    bool OwnerCancelled() const { return ownerCancelled_; }
    void CompleteCallback();

    std::optional<BoardBlockLineClearEffectData> Data_;
    engine::Animator* _animator = nullptr;
    engine::ParticleGraphic* _particle = nullptr;

  private:
    engine::Task<void> HideLater(double seconds, engine::CancellationToken token);

    engine::CancellationSource showLifetime_;
    engine::CancellationRegistration ownerRegistration_;
    bool ownerCancelled_ = false;
    engine::Task<void> timedHide_;
};

// The effect of one cleared line: turned along it, bursts its particles and takes the line's
// pieces off the board on the removal schedule, then hides itself.
class BlockPieceClearEffect final : public BoardBlockLineClearEffectBase {
  public:
    double HideAfterShowTime() const override { return -1; }
    // Cells of the line not yet reached by the schedule.
    std::size_t PendingCellCount() const { return pending_.size(); }

  protected:
    void OnShow(const GameFramework::UserData& userData) override;
    void OnHide(bool isShutdown, const GameFramework::UserData& userData) override;

  private:
    engine::Task<void> RunRemoval(std::vector<LineRemovalStep> schedule,
                                  engine::CancellationToken token);
    GameLogic::Vector2Int CellOf(int index) const;
    void RemoveCell(int index);

    std::vector<int> pending_;
    engine::Task<void> removal_;
};

// A line effect without removal: it plays and hides itself after 1.5 seconds.
class BoardBlockLineClearStyle3 final : public BoardBlockLineClearEffectBase {};

}  // namespace Velmora::scripts::GameEffect
