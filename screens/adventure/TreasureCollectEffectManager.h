#pragma once

#include "app_shell/datatable/DRTreasure.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/TweenHandle.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/modes/adventure/IUIGameAdventure.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class GameBoard;
class TreasureCollectEffect;
class UIGameTreasureCollect;

// The flights of the treasures a clear collects: one icon per treasure, in board order
// (column, then row), 80 ms apart, each to the goal of its item. The end of a level waits for
// them.
class TreasureCollectEffectManager {
  public:
    static constexpr auto FlightStagger = std::chrono::milliseconds(80);
    static constexpr auto AfterLastLanding = std::chrono::milliseconds(900);

    // An icon from its pool, set to go back there when released; none skips that flight.
    using TakeIcon = std::function<TreasureCollectEffect*()>;

    TreasureCollectEffectManager() = default;
    ~TreasureCollectEffectManager();
    TreasureCollectEffectManager(const TreasureCollectEffectManager&) = delete;
    TreasureCollectEffectManager& operator=(const TreasureCollectEffectManager&) = delete;

    void Bind(engine::GameObject& effectContainer, UIGameTreasureCollect& target,
              TakeIcon takeIcon) {
        effectContainer_ = &effectContainer;
        target_ = &target;
        takeIcon_ = std::move(takeIcon);
    }

    // Starts the flights and returns at once. The item and row of each treasure are read now:
    // the clear gives the markers back to their pool while later flights still wait.
    void ShowTreasureCollect(GameBoard& gameBoard, const GameLogic::TreasureCollectMap& treasures);
    // Completes once no flight is in the air, 900 ms after the last landing; at once when
    // none was flying.
    engine::Task<void> WaitAllCompleted(engine::CancellationToken token = {});
    // Stops every flight and waiting start, and gives their icons back (the screen closes or
    // restarts).
    void KillAll();
    std::size_t FlyingCount() const { return sequences_.size(); }
    // The cells in the order their flights start.
    static std::vector<GameLogic::Vector2Int> FlightOrder(
        const GameLogic::TreasureCollectMap& treasures);

  private:
    struct Flight {
        GameLogic::Vector2Int cell;
        int itemId = 0;
        std::optional<DataTables::DRTreasure> row;
    };
    struct InAir {
        engine::tween::SequenceHandle sequence;
        TreasureCollectEffect* icon = nullptr;
    };

    engine::Task<void> RunFlights(engine::GameObject& boardObject, std::vector<Flight> flights,
                                  engine::CancellationToken token);
    void ShowTreasureCollectSingle(GameBoard& gameBoard, const Flight& flight);
    void OnShowCompleteSingle(const engine::tween::SequenceHandle& sequence);

    engine::GameObject* effectContainer_ = nullptr;
    UIGameTreasureCollect* target_ = nullptr;
    TakeIcon takeIcon_;
    std::vector<InAir> sequences_;
    engine::CancellationSource lifetime_;
    std::vector<engine::Task<void>> runs_;
};

}  // namespace Velmora::scripts::UI
