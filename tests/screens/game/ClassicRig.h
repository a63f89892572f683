#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/input/EventSystem.h"
#include "framework/events/EventBus.h"
#include "framework/pool/ReferencePool.h"
#include "game_rules/modes/classic/BlockGameClassic.h"
#include "game_rules/modes/classic/IUIGameClassic.h"
#include "game_rules/ports/IBlockLineClear.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBlockItemDragHandler.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/game/ViewFixture.h"

#include <array>
#include <deque>
#include <memory>

namespace screens_test {

using GameLogic::BlockGroupDataList;

// Sets handed out in order; then sets of three single cells.
class ScriptedGenerator final : public GameLogic::IBlockGenerator {
  public:
    explicit ScriptedGenerator(std::deque<BlockGroupDataList>& sets) : sets_(&sets) {}
    BlockGroupDataList Generate(int cnt) override;
    BlockGroupDataList GenerateRevival() override { return Generate(3); }

  private:
    std::deque<BlockGroupDataList>* sets_;
};

class ScriptedFactory final : public GameLogic::IBlockGeneratorFactory {
  public:
    std::unique_ptr<GameLogic::IBlockGenerator> CreateClassicBlockGenerator(
        const GameLogic::IGameStateData&) override {
        return std::make_unique<ScriptedGenerator>(sets);
    }
    std::unique_ptr<GameLogic::IBlockGenerator> CreateAdventureBlockGenerator(
        const GameLogic::IGameStateData&,
        std::shared_ptr<const GameLogic::AdventureGameLevelConfig>,
        GameLogic::TreasureCollectionCounter&) override {
        // Adventure levels are dealt from the same script.
        return std::make_unique<ScriptedGenerator>(sets);
    }
    std::deque<BlockGroupDataList> sets;
};

class SilentSound final : public GameLogic::ISoundManager {
  public:
    std::int32_t PlaySound(GameLogic::SoundType, float) override { return 0; }
};

class MemoryAccount final : public GameLogic::IGameAccount {
  public:
    std::int32_t AddGamePlayTime(Constant::GameType) override { return ++plays; }
    bool IsAdventureUnlocked() const override { return true; }
    void SetIsAdventureUnlocked(bool) override {}
    std::int32_t PlayClassicGameCount() const override { return plays; }
    void SetPlayClassicGameCount(std::int32_t count) override { plays = count; }
    std::int32_t plays = 0;
};

// The clear presentation at its plainest: a frame later the lines' pieces leave the board.
class BoardLineClear final : public GameEffect::IBlockLineClear {
  public:
    explicit BoardLineClear(UI::GameBoard& board) : board_(&board) {}
    engine::Task<void> Execute(std::vector<int> rowIndexes, std::vector<int> colIndexes) override;
    engine::Task<void> AsyncWaitForCompletion() override { return done_.GetTask(); }
    engine::Task<void> AsyncWaitClearCompletion() override { return done_.GetTask(); }
    void AddAdditionTask(AdditionTask task) override { addition_ = std::move(task); }

  private:
    UI::GameBoard* board_;
    AdditionTask addition_;
    engine::TaskCompletionSource<void> done_;
};

// The Classic screen as far as the rules need one, over the real board, slot and group views.
class ScreenDouble final : public GameLogic::IUIGameClassic {
  public:
    ScreenDouble(UI::GameBoard& board, std::array<UI::UIBlockGroupSlot*, 3> slots,
                 UI::IGameViewPool& pool)
        : board_(&board), slots_(slots), pool_(&pool) {}
    void SetGame(GameLogic::BlockGameClassic& game) { game_ = &game; }

    void RefreshBlockGroups() override;
    void RefreshBlocksPlaceable() override;
    void ShowBlocks() override;
    std::unique_ptr<GameEffect::IBlockLineClear> CreateClearLineEffect(std::vector<int>,
                                                                       std::vector<int>,
                                                                       std::vector<Vector2Int>, int,
                                                                       int) override {
        return std::make_unique<BoardLineClear>(*board_);
    }
    void ShowGameOver() override { ++gameOvers; }
    void ShowGameWin() override {}
    void ShowRevivalCountDown() override { ++revivalOffers; }
    void SaveGame() override { ++saves; }
    void ShowNoSpaceLeftTips() override {}
    std::int32_t WatchVideoCount() const override { return 0; }
    void Shake(int) override {}
    engine::Task<void> ShowPraiseText(GameLogic::PraiseType, GameLogic::Vector2) override {
        return engine::CompletedTask();
    }
    void UpdateScore(int s) override { score = s; }
    void AddScore(int, int s) override { score = s; }
    void StopScoreShine() override {}
    GameLogic::IUIBlockGroupSlot* GetBlockGroupSlot(int index) override;
    GameLogic::IDragContainer& DragContainer() override { return board_->BlockDragContainer(); }

    int score = 0;
    int saves = 0;
    int gameOvers = 0;
    int revivalOffers = 0;

  private:
    UI::GameBoard* board_;
    std::array<UI::UIBlockGroupSlot*, 3> slots_;
    UI::IGameViewPool* pool_;
    GameLogic::BlockGameClassic* game_ = nullptr;
};

// A Classic game on the real views: a screen root with the pointer relay, the board above
// and the three slots below, driven by pointer events through the engine's event system.
struct ClassicRig : ViewFixture {
    explicit ClassicRig(engine::Vector2 screenSize = {1080, 1920});
    ~ClassicRig();

    // Init with the record, run to its end (the fill effect included), start, show the offer.
    void Start(GameLogic::GameStateClassicSerializableData data = {});
    // One frame of the screen: the loop, then the game's step, then the bus.
    void Step();
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }

    engine::Vector2 SlotCentre(int i) const;
    engine::Vector2 CellCentre(Vector2Int cell) const;
    UI::BlockGroup* GroupIn(int slot) const {
        return slots[static_cast<std::size_t>(slot)]->GroupView();
    }
    // Presses on the slot, moves past the drag threshold, then moves so that the dragged
    // group's anchor (shape cell (0, 0)) is on the point; the pointer stays down.
    engine::Vector2 PickAndHold(int slot, engine::Vector2 anchorTarget);
    void Release(engine::Vector2 at) { events.Dispatch(engine::InputEvent::Up(at)); }

    engine::GameObject& screenRoot = canvasObject.CreateChild("UIGameClassic");
    UI::GameBoard& board = MakeBoard();
    std::array<UI::UIBlockGroupSlot*, 3> slots{};
    UI::GameBlockItemDragHandler& relay;
    engine::EventSystem events{scene};

    GameFramework::ReferencePool eventPool;
    GameFramework::EventBus bus{eventPool};
    SilentSound sound;
    MemoryAccount account;
    ScriptedFactory factory;
    std::unique_ptr<ScreenDouble> screen;
    std::unique_ptr<GameLogic::BlockGameClassic> game;
};

}  // namespace screens_test
