#pragma once

#include "game_rules/game/IBlockGenerator.h"
#include "game_rules/game/IGameStateData.h"
#include "game_rules/modes/adventure/TreasureCollectionCounter.h"
#include "game_rules/records/AdventureGameLevelConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game_test {

using namespace Velmora::scripts::GameLogic;

// A scripted generator for whole games: each set is drawn from a seed mixed with what the game
// shows at that moment (placements, score, the board's cells), so a game restored from its
// snapshot is dealt exactly the sets the original would have been dealt, and only if the
// restore brought all of that back. Sets prefer groups that fit somewhere. With a collection
// level it puts the ids of targets still short (as the counter says) on some cells.
class PlaythroughGenerator final : public IBlockGenerator {
  public:
    PlaythroughGenerator(const IGameStateData& gameState, std::uint64_t seed,
                         std::vector<int> templateIds,
                         std::shared_ptr<const AdventureGameLevelConfig> level = nullptr,
                         const TreasureCollectionCounter* counter = nullptr);

    BlockGroupDataList Generate(int cnt) override;
    BlockGroupDataList GenerateRevival() override;

  private:
    BlockGroupDataList Deal(std::uint64_t salt);

    const IGameStateData* gameState_;
    std::uint64_t seed_;
    std::vector<int> templateIds_;
    std::shared_ptr<const AdventureGameLevelConfig> level_;
    const TreasureCollectionCounter* counter_;
};

}  // namespace game_test
