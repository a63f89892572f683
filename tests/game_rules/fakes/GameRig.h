#pragma once

#include "engine/async/Task.h"
#include "framework/events/EventBus.h"
#include "framework/pool/ReferencePool.h"
#include "game_rules/events/GameBlockClearEventArgs.h"
#include "game_rules/events/GameEndEventArgs.h"
#include "game_rules/events/GamePlaceBlockEventArgs.h"
#include "game_rules/events/GameRevivalEventArgs.h"
#include "game_rules/events/GameStartEventArgs.h"
#include "game_rules/fakes/CallLog.h"
#include "game_rules/fakes/FakeScreen.h"
#include "game_rules/fakes/FakeServices.h"
#include "game_rules/fakes/FakeViews.h"
#include "game_rules/fakes/GameShapes.h"
#include "game_rules/game/BlockGame.h"
#include "game_rules/records/GameStateSerializableData.h"
#include "support/ManualFrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace game_test {

using namespace Velmora::scripts::GameLogic;
namespace Events = Velmora::scripts::Events;
using GameState = BlockGameBase::GameState;

// The board model of the test mode: records the cells that clearing frees, in order.
class RecordingBoardMap final : public BlockDataMapExtra {
  public:
    RecordingBoardMap(int width, int height) : BlockDataMapExtra(width, height) {}
    std::vector<Vector2Int> freed;

  protected:
    void OnUnsetPos(Vector2Int cell) override {
        BlockDataMapExtra::OnUnsetPos(cell);
        freed.push_back(cell);
    }
};

// A mode for the tests: Classic's types, a scripted win test and score, a clear presentation
// that awaits the screen's effect (as both modes do), and an after-clear step that can wait,
// fail, or record what the board looked like.
class TestGame final : public BlockGame<GameStateClassicSerializableData, RecordingBoardMap,
                                        ClassicGameSnapshotData> {
  public:
    TestGame(GameContext context, CallLog& log) : BlockGame(std::move(context)), log_(&log) {}

    Velmora::scripts::Constant::GameType GameType() const override { return gameType; }
    std::unique_ptr<IBlockGenerator> CreateBlockGenerator() override {
        return Context().BlockGeneratorFactory.CreateClassicBlockGenerator(*this);
    }
    std::int32_t GetScore() const override { return score; }
    bool CheckGameWin() override { return win; }
    void OnComboMiss() override {
        ++comboMisses;
        log_->Add("OnComboMiss");
    }
    void OnBlockGroupPlace(IBlockGroup& /*blockGroup*/) override { log_->Add("OnBlockGroupPlace"); }
    void OnBlockPlaced(IUIBlockGroupSlot& /*slot*/) override { log_->Add("OnBlockPlaced"); }
    void OnShutDown() override { log_->Add("OnShutDown"); }

    engine::Task<void> OnLineClear(std::vector<int> rowIndexes, std::vector<int> colIndexes,
                                   std::shared_ptr<ClearBlockPieceMap> clearBlockPieces,
                                   std::vector<Vector2Int> placeCells) override;
    engine::Task<void> AfterLineClear() override;

    // Waits after a delay of this many milliseconds when above 0.
    int afterClearDelayMs = 0;
    bool afterClearFails = false;
    // The board model's occupied cells when the after-clear step ran.
    std::optional<int> setCountAfterClear;
    // Pieces the mode hands back for recycling, by cell.
    std::vector<Vector2Int> recycleCells;

    Velmora::scripts::Constant::GameType gameType = Velmora::scripts::Constant::GameType::Classic;
    int score = 0;
    bool win = false;
    int comboMisses = 0;

    using BlockGameBase::LifetimeToken;
    RecordingBoardMap& Recording() { return static_cast<RecordingBoardMap&>(*blockDataMap()); }

  private:
    CallLog* log_;
};

// Everything a game needs, with fakes, on a hand-stepped frame loop.
struct GameRig {
    GameRig();
    ~GameRig();

    // One frame: the loop resumes due waits, the screen forwards the frame (while the game has
    // not ended), then the bus delivers.
    void Frame();
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Frames until the time has moved by at least this much.
    void Run(std::chrono::milliseconds span);

    // Init with the record (a new game without one), then StartGame.
    void Start(GameStateClassicSerializableData data = {});
    // Init without starting; the task is kept running on.
    engine::Task<void> InitOnly(GameStateClassicSerializableData data = {});

    // A start record resuming this board and these slots.
    static GameStateClassicSerializableData Resume(const BlockDataMapExtra& board,
                                                   std::optional<BlockGroupDataList> slots,
                                                   int generateBlockCount = 1);

    // The pointer moves so that the anchor of slot i lies on the point.
    void Pick(int slot);
    void MoveTo(Vector2 point);
    void Drop(Vector2 point);
    // Pick, move and drop slot i with its anchor on the cell.
    void DragTo(int slot, Vector2Int cell);

    FakeSlot& Slot(int i) { return ui.slots[static_cast<std::size_t>(i)]; }

    test_support::ManualFrameLoop frames;
    GameFramework::ReferencePool eventPool;
    GameFramework::EventBus bus{eventPool};
    CallLog log;
    FakeItemPool pool;
    FakeSound sound{log};
    FakeAccount account;
    GeneratorScript script;
    FakeGeneratorFactory factory{script};
    FakeBoard board{pool, log};
    FakeUIGame ui{pool, board, log};
    FakeCamera camera;
    double remoteUnlockTimes = 0.0;
    bool remoteConfigReady = false;
    std::chrono::system_clock::time_point utcNow{std::chrono::hours(24 * 365 * 50)};
    std::unique_ptr<TestGame> game;

    // Records as delivered (copied out, since the bus recycles them).
    std::vector<bool> starts;     // IsNew
    std::vector<int> placements;  // PlaceBlockCount
    struct ClearRecord {
        int clearCount, comboCount, currentScore;
    };
    struct EndRecord {
        bool isWin;
        int score;
        double duration;
        int watchVideoCount, revivalCount, placeCount;
    };
    std::vector<ClearRecord> clears;
    std::vector<EndRecord> ends;
    std::vector<int> revivals;  // Score
    std::vector<const void*> senders;

    static constexpr std::chrono::milliseconds FrameStep{10};
};

}  // namespace game_test
