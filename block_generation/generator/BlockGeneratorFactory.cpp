/*
 * Makes a new generator per call from the stored context and hands its ownership to the caller.
 */
#include "block_generation/generator/BlockGeneratorFactory.h"

#include "block_generation/generator/AdventureBlockGenerator.h"
#include "block_generation/generator/ClassicBlockGenerator.h"

#include <utility>

namespace Velmora::scripts::BlockGenerate {

// The policy is chosen during this call, from the game way in force at that moment.
std::unique_ptr<GameLogic::IBlockGenerator> BlockGeneratorFactory::CreateClassicBlockGenerator(
    const GameLogic::IGameStateData& gameState) {
    return std::make_unique<ClassicBlockGenerator>(gameState, _context);
}

std::unique_ptr<GameLogic::IBlockGenerator> BlockGeneratorFactory::CreateAdventureBlockGenerator(
    const GameLogic::IGameStateData& gameState,
    std::shared_ptr<const GameLogic::AdventureGameLevelConfig> adventureGameLevelConfig,
    GameLogic::TreasureCollectionCounter& treasureCollectionCounter) {
    // The level is shared with the generator, while the counter is passed by reference and must
    // outlive it. A null level makes the constructor's exception pass through here.
    return std::make_unique<AdventureBlockGenerator>(gameState, std::move(adventureGameLevelConfig),
                                                     treasureCollectionCounter, _context);
}

}  // namespace Velmora::scripts::BlockGenerate
