#pragma once

#include "block_generation/policy/BlockGeneratePolicyContext.h"
#include "game_rules/game/IBlockGeneratorFactory.h"

#include <memory>

namespace Velmora::scripts::BlockGenerate {

// The shipped generators for the running game: the application makes one with the services
// every generator draws on and installs it into the game's context. Each game gets a new
// generator, so a new or restored game starts its policy, timers and hard-set clock afresh.
class BlockGeneratorFactory final : public GameLogic::IBlockGeneratorFactory {
  public:
    // Borrows the context's services, which must outlive the factory and its generators.
    explicit BlockGeneratorFactory(const BlockGeneratePolicyContext& context) : _context(context) {}

    // A ClassicBlockGenerator over the game.
    std::unique_ptr<GameLogic::IBlockGenerator> CreateClassicBlockGenerator(
        const GameLogic::IGameStateData& gameState) override;
    // An AdventureBlockGenerator over the game, its level and its treasure counter.
    std::unique_ptr<GameLogic::IBlockGenerator> CreateAdventureBlockGenerator(
        const GameLogic::IGameStateData& gameState,
        std::shared_ptr<const GameLogic::AdventureGameLevelConfig> adventureGameLevelConfig,
        GameLogic::TreasureCollectionCounter& treasureCollectionCounter) override;

  private:
    BlockGeneratePolicyContext _context;
};

}  // namespace Velmora::scripts::BlockGenerate
