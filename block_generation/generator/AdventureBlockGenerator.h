#pragma once

#include "block_generation/generator/BlockGenerator.h"
#include "block_generation/policy/BlockGeneratePolicyContext.h"
#include "block_generation/score_bands/BlockTemplateConfigCollection.h"
#include "block_generation/score_bands/DRBlockGenerateConfig.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/game/InsertionOrderedSet.h"
#include "game_rules/modes/adventure/TreasureCollectionCounter.h"
#include "game_rules/records/AdventureGameLevelConfig.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// The generator of Adventure levels. It follows how far the level's goal has been reached:
// early and late in a level it helps the player clear lines; in between it mixes random
// placeable sets, sets that complete no line and, on every level whose number is 10 or 11 past
// a multiple of 12, a hard set at most once per 10 s of play. On collection levels it then puts
// treasures on cells of the offered blocks, so that clearing them collects toward the targets.
class AdventureBlockGenerator final : public BlockGenerator<GameLogic::BlockDataMapExtra> {
  public:
    // One cell of an offered block that may receive a treasure.
    struct BlockGroupExtraRandomElement {
        // The group's place in the offer.
        int Index = 0;
        // The group's own shape (borrowed from the group).
        GameLogic::BlockDataMapExtra* Data = nullptr;
        GameLogic::Vector2Int Pos;
    };

    // Below the first and above the second share of the goal the player gets clear help.
    static constexpr std::array<float, 2> Experiment7Ratios = {0.4F, 0.8F};
    // Treasures are offered until the collected and lying ones reach this share of the target.
    static constexpr float TreasureProduceRatio = 1.25F;
    // The draw of treasure cells per target excludes this bound: one or two cells a set.
    static constexpr int TreasureProduceLimitPerRound = 3;
    static constexpr int DefaultGenerateCnt = 3;

    // Borrows the game, the level's counter and the context's services (all outlive the
    // generator); keeps the level. A null level throws std::invalid_argument.
    AdventureBlockGenerator(const GameLogic::IGameStateData& gameState,
                            std::shared_ptr<const GameLogic::AdventureGameLevelConfig> levelConfig,
                            GameLogic::TreasureCollectionCounter& treasureCollectionCounter,
                            const BlockGeneratePolicyContext& context);

    // Three groups for the goal's progress (count is not used), topped up from the score band
    // when an offer comes back short; with treasures on collection levels. Throws
    // std::runtime_error when the score has no band to top up from.
    GameLogic::BlockGroupDataList Generate(int count) override;
    // The revival set, without treasures.
    GameLogic::BlockGroupDataList GenerateRevival() override;
    // The base class's one-group draw, on collection levels sometimes with a treasure on one of
    // its cells. The set generation does not use it.
    std::shared_ptr<GameLogic::BlockGroupData<>> Generate() override;

    // {1, best, 1} from the revival pool.
    std::vector<int> OfferRevival() const;
    // Blocks that fit but complete no line; none without a band.
    std::optional<std::vector<int>> OfferAddNoClear();
    // A hard set of the band; none when the search finds none.
    std::optional<std::vector<int>> OfferHardMode();
    // The first three ids of a shuffled pool that fit, topped up from the rest of the pool.
    std::vector<int> OfferNewBlockAdventureRandom();
    // Blocks that complete lines, found greedily, topped up with blocks that complete a line
    // after them and then with random templates.
    std::vector<int> OfferBlockClear();
    // The offer for a completion ratio. A ratio that is not a number gets clear help.
    std::optional<std::vector<int>> GenerateByExperiment7(float ratio);
    // Writes treasure ids onto cells of the groups for every target still short of its share.
    // Targets of 0 or less want nothing and get nothing.
    void ProduceTreasure(const GameLogic::BlockGroupDataList& groups);

    const GameLogic::AdventureGameLevelConfig& LevelConfig() const { return *_levelConfig; }
    // Game seconds of the last hard set; 0 until one was offered.
    double HardModeGenerateTime() const { return _hardModeGenerateTime; }
    int GenerateRoundNum() const { return _generateRoundNum; }
    void SetGenerateRoundNum(int generateRoundNum) { _generateRoundNum = generateRoundNum; }

  private:
    // The band of the game's score, at most 31 rows; none when the table has no usable row.
    std::optional<std::vector<DRBlockGenerateConfig>> CurrentBand() const;
    // A template id drawn uniformly among all templates.
    int RandomTemplateId();

    std::shared_ptr<const GameLogic::AdventureGameLevelConfig> _levelConfig;
    bool _addTreasure = false;
    GameLogic::TreasureCollectionCounter& _treasureCollectionCounter;
    std::chrono::duration<double> _hardModeTimeSpan{10.0};
    double _hardModeGenerateTime = 0.0;
    BlockTemplateConfigCollection _configCollection;
    GameLogic::InsertionOrderedSet<GameLogic::Vector2Int> _cachedSetPoss;
    int _generateRoundNum = 0;
    engine::IStopwatch& _stopwatch;
};

}  // namespace Velmora::scripts::BlockGenerate
