/*
 * Launches one icon flight per collected treasure and tracks those in the air, so that a caller
 * can wait for them or end them all. ShowTreasureCollect gathers what the flights need at once,
 * and a coroutine then launches them one after another, FlightStagger apart. A launched sequence
 * stays in sequences_ until its completion removes it; WaitAllCompleted watches that list and
 * KillAll empties it. The launching coroutines share the token of lifetime_, so one cancel reaches
 * them all.
 */
#include "screens/adventure/TreasureCollectEffectManager.h"

#include "app_shell/datatable/DRTreasure.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "screens/adventure/TreasureCollectEffect.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/common/TreasureRows.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/GameBoard.h"
#include "screens/game/GameBoardCell.h"

#include <algorithm>

namespace Velmora::scripts::UI {

TreasureCollectEffectManager::~TreasureCollectEffectManager() {
    lifetime_.Cancel();
    // Their landing calls reach this manager: none may run once it is gone.
    for (InAir& flight : sequences_)
        flight.sequence.Kill();
}

std::vector<GameLogic::Vector2Int> TreasureCollectEffectManager::FlightOrder(
    const GameLogic::TreasureCollectMap& treasures) {
    std::vector<GameLogic::Vector2Int> cells;
    for (const auto& entry : treasures)
        cells.push_back(entry.first);
    // Sorting fixes the launch order whatever order the map yields: by x, then by y, so (1,0),
    // (1,3), (2,0).
    std::sort(cells.begin(), cells.end(), [](GameLogic::Vector2Int a, GameLogic::Vector2Int b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return cells;
}

void TreasureCollectEffectManager::ShowTreasureCollect(
    GameBoard& gameBoard, const GameLogic::TreasureCollectMap& treasures) {
    std::vector<Flight> flights;
    for (const GameLogic::Vector2Int cell : FlightOrder(treasures)) {
        // Id and row are taken from the marker now, so the delayed launches no longer need the
        // marker.
        GameLogic::IBlockTreasure& marker = treasures.at(cell).get();
        Flight flight{cell, marker.ItemId(), std::nullopt};
        if (const auto* view = dynamic_cast<const BlockTreasure*>(&marker))
            flight.row = view->DataRecord();
        if (!flight.row) flight.row = TreasureRows::Find(flight.itemId);
        flights.push_back(std::move(flight));
    }
    if (flights.empty()) return;
    // Tasks are kept here while they run; finished ones are dropped when the next collection
    // starts.
    std::erase_if(runs_, [](const engine::Task<void>& run) { return run.IsCompleted(); });
    runs_.push_back(RunFlights(gameBoard.GetGameObject(), std::move(flights), lifetime_.Token()));
}

engine::Task<void> TreasureCollectEffectManager::RunFlights(engine::GameObject& boardObject,
                                                            std::vector<Flight> flights,
                                                            engine::CancellationToken token) {
    const engine::WeakRef<engine::GameObject> board(boardObject);
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (i > 0) co_await engine::Delay(FlightStagger, token);
        // The board may have gone during the delay, so it is looked up again for each flight, and
        // the remaining flights are given up without it.
        engine::GameObject* object = board.Get();
        GameBoard* view = object ? object->GetComponent<GameBoard>() : nullptr;
        if (!view) co_return;
        ShowTreasureCollectSingle(*view, flights[i]);
    }
}

void TreasureCollectEffectManager::ShowTreasureCollectSingle(GameBoard& gameBoard,
                                                             const Flight& flight) {
    const GameBoardCell* cell = gameBoard.GetCellByIndex2D(flight.cell);
    if (!cell || !effectContainer_ || !target_ || !takeIcon_) return;
    TreasureCollectEffect* icon = takeIcon_();
    if (!icon) return;
    icon->GetGameObject().SetParent(effectContainer_, true);
    // Set after the parent, and as a world position, so the icon stands on the cell wherever the
    // container is. It must be in place before the flight is requested.
    icon->Transform().SetPosition(cell->Position());
    icon->Show(flight.row, flight.itemId);
    std::optional<engine::tween::SequenceHandle> sequence =
        target_->ShowTreasureCollect(flight.itemId, *icon);
    if (!sequence) {
        // No goal takes this item: its icon would stand on the cell for good.
        icon->Release();
        return;
    }
    // The callback keeps its own copy of the handle, by which OnShowCompleteSingle finds the entry
    // to remove.
    sequence->OnComplete([this, handle = *sequence] { OnShowCompleteSingle(handle); });
    sequences_.push_back({*sequence, icon});
}

void TreasureCollectEffectManager::OnShowCompleteSingle(
    const engine::tween::SequenceHandle& sequence) {
    std::erase_if(sequences_,
                  [&](const InAir& flight) { return flight.sequence.Get() == sequence.Get(); });
}

engine::Task<void> TreasureCollectEffectManager::WaitAllCompleted(engine::CancellationToken token) {
    bool waited = false;
    while (!sequences_.empty()) {
        waited = true;
        co_await engine::NextFrame(token);
    }
    // The closing pause follows only a real wait; with nothing in the air the call adds no delay.
    if (waited) co_await engine::Delay(AfterLastLanding, token);
}

void TreasureCollectEffectManager::KillAll() {
    lifetime_.Cancel();
    // A cancelled source cannot be used again, so later collections need a new one.
    lifetime_ = engine::CancellationSource();
    // The list is moved out first, so a completion call arriving during the loop cannot erase from
    // the vector being walked.
    std::vector<InAir> flying = std::move(sequences_);
    sequences_.clear();
    for (InAir& flight : flying) {
        // Killed before the release, so no tween goes on moving an icon that has been given back.
        flight.sequence.Kill();
        if (flight.icon) flight.icon->Release();
    }
}

}  // namespace Velmora::scripts::UI
