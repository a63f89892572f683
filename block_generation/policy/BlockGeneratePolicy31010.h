#pragma once

#include "block_generation/policy/BlockGenerateAlgorithm.h"
#include "block_generation/policy/BlockGeneratePolicyConfig.h"
#include "block_generation/policy/BlockGeneratePolicyContext.h"
#include "block_generation/policy/IBlockGeneratePolicy.h"
#include "block_generation/policy/PolicyAlgorithms.h"
#include "block_generation/score_bands/BlockTemplateConfigCollection.h"

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// The Classic policy of game way 31010. Its timers run on the game's own time (seconds played),
// a due timer always fires, its death offer is the die set, and its normal offer follows a
// decision tree of its own that maps straight onto the generation algorithms.
class BlockGeneratePolicy31010 final : public IBlockGeneratePolicy {
  public:
    using Ids = std::optional<std::vector<int>>;

    static constexpr int Id = 31010;
    static constexpr int GenerateCount = 3;
    static constexpr std::array<int, 10> EvolutionReduceIds = PolicyAlgorithms::EvolutionReduceIds;
    // Thrown when not even the weighted random triple can be formed (no usable score band).
    static constexpr std::string_view GenerateBlocksErrorMessage = "Generate blocks error";

    // The configuration of the remote key of 31010 (else the generic key) laid over the shared
    // defaults; DefaultConfig() when there is no usable text. Intervals 360 s and 120 s and
    // stamps 0 until the first SetTimeState.
    explicit BlockGeneratePolicy31010(const BlockGeneratePolicyContext& context);

    // t = the game's time: the die set when the death interval has passed since its stamp, else
    // the hard set when the hard interval has, else the normal offer; a timer that fires moves
    // its stamp to t whatever its search found. Anything but three ids: the weighted triple;
    // still not three: throws std::runtime_error(GenerateBlocksErrorMessage).
    GameLogic::BlockGroupDataList GetNextBlocks(const GameLogic::IGameStateData& state) override;

    // Draws both intervals again (death first); the stamps stay.
    void SetTimeState() override;

    // The weighted triple from RandomAlgoScore on; otherwise the tree's algorithm, whose result
    // is offered when it holds more than two ids and replaced by the weighted triple otherwise.
    Ids GenerateNormal(const GameLogic::IGameStateData& state);

    // WeightRandomId of the score's band; nothing when there is no band.
    Ids GenerateRandomByScore(int score);

    // The way of the decision tree; 0 where the tree goes straight to the Random algorithm.
    int ChooseWay(const GameLogic::IGameStateData& state) const;

    // Way 0: Random, nothing computed. Any other way: the board weight first, then a draw
    // Range(0, 10) only where the way's row needs one.
    BlockGenerateAlgorithm GetWayAlgorithm(const GameLogic::IGameStateData& state, int way);
    // The table of a way other than 0 for a board weight; draws Range(0, 10) from the source
    // only where the row needs one.
    static BlockGenerateAlgorithm WayAlgorithm(int way, int weight, IRandomSource& random);

    // The shared dispatch over this policy's bands; the add-and-clear search skips boards with
    // 40 or more empty cells.
    Ids AlgorithmGenerate(const GameLogic::IGameStateData& state, BlockGenerateAlgorithm algorithm);

    // EvolutionAdd when weight <= 280 and a draw of 1 to 9 is below 7, else Random. Offered
    // beside the tree, which does not use it.
    BlockGenerateAlgorithm GetAlgorithmByWeight(int weight);

    int CompareScore() const { return config_.CompareScore; }
    const BlockGenerateScriptConfig31010& Config() const { return config_; }
    double OfferDeathTime() const { return offerDeathTime_; }
    double OfferHardTime() const { return offerHardTime_; }
    std::chrono::seconds OfferDeathTimeSpan() const { return offerDeathTimeSpan_; }
    std::chrono::seconds OfferHardTimeSpan() const { return offerHardTimeSpan_; }

  private:
    std::optional<std::vector<DRBlockGenerateConfig>> ScoreBandOf(int score) const;

    BlockGeneratePolicyContext context_;
    BlockTemplateConfigCollection configCollection_;
    BlockGenerateScriptConfig31010 config_;
    double offerDeathTime_ = 0.0;
    double offerHardTime_ = 0.0;
    std::chrono::seconds offerDeathTimeSpan_{360};
    std::chrono::seconds offerHardTimeSpan_{120};
};

}  // namespace Velmora::scripts::BlockGenerate
