#pragma once

#include "block_generation/random/RandomSource.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/BlockGroupTemplate.h"
#include "game_rules/game/IBlockGenerator.h"
#include "game_rules/game/IGameStateData.h"
#include "game_rules/records/GameSnapshotData.h"

#include <concepts>
#include <memory>

namespace Velmora::scripts::BlockGenerate {

// The common base of the game's generators: the game they read, the source of their draws, and
// the one-group draw from the legacy templates. The slots hold groups of BlockDataMapExtra
// shapes, so that is the only board type a generator is made for.
template <typename T>
requires std::same_as<T, GameLogic::BlockDataMapExtra>
class BlockGenerator : public GameLogic::IBlockGenerator {
  public:
    // count groups, each from Generate().
    GameLogic::BlockGroupDataList Generate(int count) override;
    // Generate(3).
    GameLogic::BlockGroupDataList GenerateRevival() override;

    // One group: a legacy template (weighted by difficulty while the board is less than half
    // full, uniform otherwise) in a random colour.
    virtual std::shared_ptr<GameLogic::BlockGroupData<T>> Generate();

    // Offers nothing.
    GameLogic::BlockGroupDataList GenerateByScore(int score) const;
    // A uniformly random legacy template.
    const DataStruct::BlockGroupTemplate& GenerateOneRandom();
    // A legacy template weighted by the ceiling of ten times its difficulty.
    const DataStruct::BlockGroupTemplate& GenerateOneByWeight();

  protected:
    // Borrows the game and the source; both outlive the generator.
    BlockGenerator(const GameLogic::IGameStateData& gameStateData, IRandomSource& random)
        : gameStateData(gameStateData), random(random) {}

    const GameLogic::IGameStateData& gameStateData;
    IRandomSource& random;
};

extern template class BlockGenerator<GameLogic::BlockDataMapExtra>;

}  // namespace Velmora::scripts::BlockGenerate
