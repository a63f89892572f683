#pragma once

#include "block_generation/policy/BlockGenerateAlgorithm.h"
#include "block_generation/policy/BlockGeneratePolicy.h"
#include "block_generation/policy/PolicyAlgorithms.h"

#include <array>

namespace Velmora::scripts::BlockGenerate {

// The Classic policy of game way 4119 and of every way without a policy of its own. Each offer
// is a death offer, a hard offer or a normal one, tried in this order: death and hard offers
// wait for their wall-clock interval, a score and a number of placements; the normal offer
// follows a decision tree over the score measured against the player's best, the board's
// crowding and one draw.
class BlockGeneratePolicy4119 final : public BlockGeneratePolicy<BlockGeneratePolicyConfig4119> {
  public:
    static constexpr int Id = 4119;
    // Template ids 1 to 10: left out of the candidates of EvolutionReduce.
    static constexpr std::array<int, 10> EvolutionReduceIds = PolicyAlgorithms::EvolutionReduceIds;

    explicit BlockGeneratePolicy4119(const BlockGeneratePolicyContext& context);

    int PolicyId() const override { return Id; }

    // Death when due and found (its clock restarts), else hard when due and found (its clock
    // restarts), else the normal offer.
    Ids GenerateBlocks(const GameLogic::IGameStateData& state) override;

    // The weighted triple from RandomAlgoScore on; otherwise way, selection code, ids.
    Ids GenerateNormal(const GameLogic::IGameStateData& state);

    // The way number (1, 3, 5 or 6) of the decision tree for the current score and player data.
    int ChooseWay(const GameLogic::IGameStateData& state) const;

    // The selection code 0 to 4 of a way, from the board weight and one draw Range(0, 10) made
    // on every call.
    int SelectWayPos(int wayPos, const GameLogic::IGameStateData& state);
    // The selection table itself: way, board weight, score and the draw r (0 to 9).
    static int SelectWayCode(int wayPos, int weight, int score, int r);

    // The ids of a selection code: 1 EvolutionAdd, 2 AddNoClear, 3 by score, 4 the greedy
    // add-and-clear search, 5 EvolutionReduce, anything else Random.
    Ids GetWayAlgorithmGenerate(int way, const GameLogic::IGameStateData& state);

    Ids AlgorithmGenerate(const GameLogic::IGameStateData& state, BlockGenerateAlgorithm algorithm);
    Ids AlgorithmGenerateEvolutionAdd(const GameLogic::IGameStateData& state);
    Ids AlgorithmGenerateAddNoClear(const GameLogic::IGameStateData& state);

  private:
    // Code 3: can-put-no-die below 1000, the hard set up to 3000, then by the game's record.
    Ids GenerateByScore(const GameLogic::IGameStateData& state);
};

}  // namespace Velmora::scripts::BlockGenerate
