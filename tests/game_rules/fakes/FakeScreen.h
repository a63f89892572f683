#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/fakes/CallLog.h"
#include "game_rules/fakes/FakeViews.h"
#include "game_rules/game/BlockGameBase.h"
#include "game_rules/ports/IBlockLineClear.h"
#include "game_rules/ports/IUIGame.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace game_test {

using namespace Velmora::scripts::GameLogic;
using Velmora::scripts::GameEffect::IBlockLineClear;

// How the fake clear presentation behaves, set by the test.
struct PresentationScript {
    int frames = 3;       // frames the line effects take
    bool fails = false;   // Execute's task fails after its frames
    bool throws = false;  // CreateClearLineEffect throws at once
};

// What the presentation saw when it started.
struct PresentationRecord {
    std::vector<int> rows;
    std::vector<int> columns;
    std::vector<Vector2Int> cells;
    int scoreAdd = 0;
    int comboCount = 0;
    bool linesOccupied = false;  // every cell of its lines still set in the board model
};

// What a save found: the model's occupancy and the slots at that moment.
struct SaveRecord {
    BoolGrid board;
    std::vector<bool> slotFilled;
    int comboCount = 0;
    int comboMissPlaceCount = 0;
    int placeCount = 0;
};

class FakeLineClear final : public IBlockLineClear {
  public:
    FakeLineClear(FakeBoard& board, const PresentationScript& script, CallLog& log)
        : board_(&board), script_(script), log_(&log) {}

    engine::Task<void> Execute(std::vector<int> rowIndexes, std::vector<int> colIndexes) override;
    engine::Task<void> AsyncWaitForCompletion() override { return done_.GetTask(); }
    engine::Task<void> AsyncWaitClearCompletion() override { return done_.GetTask(); }
    void AddAdditionTask(AdditionTask task) override { addition_ = std::move(task); }

  private:
    FakeBoard* board_;
    PresentationScript script_;
    CallLog* log_;
    AdditionTask addition_;
    engine::TaskCompletionSource<void> done_;
};

// The game screen: rebuilds its three slots from the game, stores "saves" as records and logs
// every call in order.
class FakeUIGame final : public IUIGame {
  public:
    FakeUIGame(FakeItemPool& pool, FakeBoard& board, CallLog& log)
        : slots{FakeSlot(log, 0), FakeSlot(log, 1), FakeSlot(log, 2)},
          pool_(&pool),
          board_(&board),
          log_(&log) {}

    void SetGame(BlockGameBase& game) { game_ = &game; }

    void RefreshBlockGroups() override;
    void ShowGameOver() override { log_->Add("ShowGameOver"); }
    void ShowGameWin() override { log_->Add("ShowGameWin"); }
    void ShowRevivalCountDown() override { log_->Add("ShowRevivalCountDown"); }
    void SaveGame() override;
    void ShowBlocks() override { log_->Add("ShowBlocks"); }
    std::unique_ptr<IBlockLineClear> CreateClearLineEffect(std::vector<int> rowIndexes,
                                                           std::vector<int> colIndexes,
                                                           std::vector<Vector2Int> cells,
                                                           int scoreAdd, int comboCount) override;
    void ShowNoSpaceLeftTips() override { log_->Add("ShowNoSpaceLeftTips"); }
    std::int32_t WatchVideoCount() const override { return watchVideoCount; }
    void Shake(int strength) override { shakes.push_back(strength); }
    engine::Task<void> ShowPraiseText(PraiseType praiseType, Vector2 position) override;
    void RefreshBlocksPlaceable() override;

    std::array<FakeSlot, 3> slots;
    std::vector<SaveRecord> saves;
    std::vector<PresentationRecord> presentations;
    PresentationScript presentation;
    std::vector<int> shakes;
    std::int32_t watchVideoCount = 0;

  private:
    FakeItemPool* pool_;
    FakeBoard* board_;
    CallLog* log_;
    BlockGameBase* game_ = nullptr;
};

}  // namespace game_test
