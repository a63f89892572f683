#pragma once

#include "game_rules/Vector2Int.h"
#include "game_rules/ports/IBlockTreasure.h"
#include "game_rules/ports/IUIGame.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/TreasureTargetList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace Velmora::scripts::GameLogic {

// The treasures one clear collects: board cell to the marker on that cell's piece. The markers
// belong to their pool; the map only names them.
using TreasureCollectMap = std::map<Vector2Int, std::reference_wrapper<IBlockTreasure>>;

// What the Adventure rules ask of the Adventure game screen, beyond every game screen's calls.
class IUIGameAdventure : public IUIGame {
  public:
    // The adventure the screen was opened for; the game's records carry it.
    virtual std::int32_t AdventureId() const = 0;
    // The level's score rose by scoreAdd to currentScore. The screen counts its score goal up
    // and keeps that count-up among its pending presentations (its win, loss and revival flows
    // wait for them); nothing for a scoreAdd of 0 or less.
    virtual void AddScore(int scoreAdd, int currentScore) = 0;
    // Shows the score goal with its target and the current score.
    virtual void InitScoreTarget(int targetScore, int currentScore) = 0;
    // Shows one treasure goal per target in the level's order with its collected count (0
    // without counts).
    virtual void InitCollectTargets(const TreasureTargetList& targets,
                                    const std::optional<TreasureCountMap>& collections) = 0;
    // Starts the flights of the collected treasures to their goals and returns at once. The map
    // is the screen's own copy: the game goes on to the next clear while the flights run.
    virtual void ShowTreasureCollect(TreasureCollectMap collectTreasures) = 0;
};

}  // namespace Velmora::scripts::GameLogic
