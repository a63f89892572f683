#pragma once

#include "game_rules/game/IGameStateData.h"
#include "game_rules/records/GameSnapshotData.h"

namespace Velmora::scripts::BlockGenerate {

// How the Classic mode chooses each set of three groups. A policy lives as long as one game and
// keeps its own timers, so a new or restored game starts them afresh.
class IBlockGeneratePolicy {
  public:
    virtual ~IBlockGeneratePolicy() = default;

    // The next offer: three groups of colour None, each holding its own copy of its template.
    // Reads the game's live board without changing it. Throws std::runtime_error with the
    // policy's message when not even the weighted triple of the score band can be formed.
    virtual GameLogic::BlockGroupDataList GetNextBlocks(
        const GameLogic::IGameStateData& gameStateData) = 0;

    // Draws the death and hard intervals again and restarts their clocks. Called once when the
    // generator is made and again at every revival.
    virtual void SetTimeState() = 0;
};

}  // namespace Velmora::scripts::BlockGenerate
