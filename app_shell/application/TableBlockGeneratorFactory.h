#pragma once

#include "block_generation/generator/BlockGeneratorFactory.h"
#include "block_generation/policy/IClassicPlayerData.h"
#include "block_generation/policy/IUtcClock.h"
#include "block_generation/random/RandomSource.h"
#include "block_generation/score_bands/DRBlockGenerateConfig.h"
#include "engine/core/Stopwatch.h"

#include <functional>
#include <span>

namespace Velmora::scripts::AppShell {

// The game's generator factory over the "BlockGenerateConfig" rows as they are when a
// generator is made: the table is loaded during start-up, after the application has built its
// services, so the rows are read per generator rather than once.
class TableBlockGeneratorFactory final : public GameLogic::IBlockGeneratorFactory {
  public:
    using RowsFn = std::function<std::span<const BlockGenerate::DRBlockGenerateConfig>()>;

    // Every service is borrowed and outlives the factory and its generators.
    TableBlockGeneratorFactory(RowsFn rows, const BlockGenerate::IClassicPlayerData& player,
                               const BlockGenerate::IUtcClock& clock,
                               BlockGenerate::IRandomSource& random, engine::IStopwatch& stopwatch)
        : rows_(std::move(rows)),
          player_(player),
          clock_(clock),
          random_(random),
          stopwatch_(stopwatch) {}

    std::unique_ptr<GameLogic::IBlockGenerator> CreateClassicBlockGenerator(
        const GameLogic::IGameStateData& gameState) override {
        return Factory().CreateClassicBlockGenerator(gameState);
    }
    std::unique_ptr<GameLogic::IBlockGenerator> CreateAdventureBlockGenerator(
        const GameLogic::IGameStateData& gameState,
        std::shared_ptr<const GameLogic::AdventureGameLevelConfig> level,
        GameLogic::TreasureCollectionCounter& counter) override {
        return Factory().CreateAdventureBlockGenerator(gameState, std::move(level), counter);
    }

  private:
    BlockGenerate::BlockGeneratorFactory Factory() const {
        return BlockGenerate::BlockGeneratorFactory(
            {rows_ ? rows_() : std::span<const BlockGenerate::DRBlockGenerateConfig>{}, player_,
             clock_, random_, stopwatch_});
    }

    RowsFn rows_;
    const BlockGenerate::IClassicPlayerData& player_;
    const BlockGenerate::IUtcClock& clock_;
    BlockGenerate::IRandomSource& random_;
    engine::IStopwatch& stopwatch_;
};

}  // namespace Velmora::scripts::AppShell
