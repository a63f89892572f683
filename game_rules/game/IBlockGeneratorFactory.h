#pragma once

#include "game_rules/game/IBlockGenerator.h"
#include "game_rules/game/IGameStateData.h"

#include <memory>

namespace Velmora::scripts::GameLogic {

struct AdventureGameLevelConfig;
class TreasureCollectionCounter;

// How a mode creates its generator. The application installs the one that makes the shipped
// generators; the rules never name a generator class.
class IBlockGeneratorFactory {
  public:
    virtual ~IBlockGeneratorFactory() = default;

    // The generator keeps the game as its read-only view.
    virtual std::unique_ptr<IBlockGenerator> CreateClassicBlockGenerator(
        const IGameStateData& gameState) = 0;
    // It also keeps the level and the counter (by reference, so it sees every treasure the
    // game counts later).
    virtual std::unique_ptr<IBlockGenerator> CreateAdventureBlockGenerator(
        const IGameStateData& gameState,
        std::shared_ptr<const AdventureGameLevelConfig> adventureGameLevelConfig,
        TreasureCollectionCounter& treasureCollectionCounter) = 0;
};

}  // namespace Velmora::scripts::GameLogic
