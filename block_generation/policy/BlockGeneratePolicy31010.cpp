/*
 * Picks the next three blocks by trying two timed special offers first, then a normal offer, then
 * a weighted random triple. The normal offer compares the score with the player's record to get a
 * way number, turns that way and the board weight into an algorithm, and runs it. The timers
 * compare the game's own time with stored stamps, which move only when an offer fires. The random
 * source is shared by the steps, so the order and number of draws decide what a seeded game
 * produces.
 */
#include "block_generation/policy/BlockGeneratePolicy31010.h"

#include "block_generation/hard/BlockDifficultyGenerator.h"
#include "block_generation/policy/PolicyDecision.h"
#include "block_generation/policy/PolicySupport.h"
#include "block_generation/search/BoardWeight.h"
#include "block_generation/search/DieSearch.h"
#include "block_generation/search/ScoreBand.h"
#include "block_generation/search/TemplateIds.h"

#include <stdexcept>
#include <string>

namespace Velmora::scripts::BlockGenerate {

namespace {

using namespace PolicyDecision;

constexpr Offset A = Offset::Allowance;
constexpr Offset TwoK = Offset::TwiceCompareScore;
// The tree's "Random, no way": GetWayAlgorithm gives Random for way 0 without looking further.
constexpr int NoWay = 0;

constexpr WayRule UpToK[] = {AtMost(Ratio16, 1), AtMost(1.0f, A, 1), AtMost(Ratio20, 5),
                             Otherwise(3)};
// The one row set here that can end in way 0, which skips both the board weight and the draw.
constexpr WayRule UpToTwiceK[] = {AtMost(Ratio5, 1), AtMost(Ratio7, TwoK, 1), Otherwise(NoWay)};
constexpr WayRule UpToFourTimesK[] = {AtMost(Ratio5, 1), AtMost(Ratio7, TwoK, 6), Tail()};
constexpr WayRule AboveFourTimesK[] = {AtMost(Ratio5, 1), AtMost(Ratio7, TwoK, 3), Tail()};
constexpr WayRule TailRules[] = {
    AtMost(Ratio11, 1),
    AtMost(Ratio13, TwoK, 3),
    AtMost(Ratio16, 1),
    Otherwise(3),
};
constexpr WayTable Ways{UpToK, UpToTwiceK, UpToFourTimesK, AboveFourTimesK, TailRules};

// The bound is inclusive: with stamp 0 and a span of 360, a time of 359.9 is not due and 360 is.
bool Due(double now, double stamp, std::chrono::seconds span) {
    return now - stamp >= static_cast<double>(span.count());
}

}  // namespace

BlockGeneratePolicy31010::BlockGeneratePolicy31010(const BlockGeneratePolicyContext& context)
    : context_(context),
      configCollection_(context.BlockGenerateConfigRows),
      config_(BlockGeneratePolicyConfig::LoadConfig<BlockGenerateScriptConfig31010>(Id).value_or(
          BlockGenerateScriptConfig31010::DefaultConfig())) {}

GameLogic::BlockGroupDataList BlockGeneratePolicy31010::GetNextBlocks(
    const GameLogic::IGameStateData& state) {
    // Read once, so the time that made a timer due is also the stamp it gets.
    const double t = state.GetTime();
    const auto band = ScoreBandOf(state.GetScore());
    const auto& board = state.GetBoardData();
    Ids ids;
    // A timer that fires moves its stamp whatever the search found, so a failed search waits a
    // full interval like a successful one.
    if (Due(t, offerDeathTime_, offerDeathTimeSpan_)) {
        ids = BlockGenerateHelper::GenerateAlgorithmDie(board, BandOf(band), /*addToGameData=*/true,
                                                        context_.Stopwatch, context_.Random);
        offerDeathTime_ = t;
    } else if (Due(t, offerHardTime_, offerHardTimeSpan_)) {
        // Reached only when the death timer is not due. If both are due, say at 360 with stamps 0
        // and 240 and spans 360 and 120, the death offer goes first and this stamp stays at 240,
        // so the hard offer fires on the next call unless the spans are redrawn.
        ids = BlockGenerateHelper::GenerateAlgorithmHard(board, BandTemplateIds(BandOf(band)),
                                                         context_.Stopwatch, context_.Random);
        offerHardTime_ = t;
    } else {
        ids = GenerateNormal(state);
    }
    // Also catches a normal offer of more than three ids, which GenerateNormal lets through.
    if (!PolicySupport::IsOfferOfThree(ids)) {
        ids = BlockGenerateHelper::WeightRandomId(BandOf(band), GenerateCount, context_.Random);
    }
    if (!PolicySupport::IsOfferOfThree(ids)) {
        throw std::runtime_error(std::string(GenerateBlocksErrorMessage));
    }
    return PolicySupport::ToBlockGroups(*ids);
}

// Because the stamps stay, a new span counts from the last firing: a stamp of 300 with a new span
// of 200 is due at 500, whenever this was called.
void BlockGeneratePolicy31010::SetTimeState() {
    offerDeathTimeSpan_ = PolicySupport::DrawTimeSpan(config_.DeathTimeRange, context_.Random);
    offerHardTimeSpan_ = PolicySupport::DrawTimeSpan(config_.HardTimeRange, context_.Random);
}

BlockGeneratePolicy31010::Ids BlockGeneratePolicy31010::GenerateNormal(
    const GameLogic::IGameStateData& state) {
    const int score = state.GetScore();
    if (score >= config_.RandomAlgoScore) return GenerateRandomByScore(score);
    const auto algorithm = GetWayAlgorithm(state, ChooseWay(state));
    auto ids = AlgorithmGenerate(state, algorithm);
    if (ids && ids->size() > 2) return ids;
    return BlockGenerateHelper::WeightRandomId(BandOf(ScoreBandOf(score)), GenerateCount,
                                               context_.Random);
}

BlockGeneratePolicy31010::Ids BlockGeneratePolicy31010::GenerateRandomByScore(int score) {
    return BlockGenerateHelper::WeightRandomId(BandOf(ScoreBandOf(score)), GenerateCount,
                                               context_.Random);
}

int BlockGeneratePolicy31010::ChooseWay(const GameLogic::IGameStateData& state) const {
    const auto& player = context_.Player;
    const int k = config_.CompareScore;
    // With no classic game counted there is no record to compare with, so the configured score
    // stands in for it, in the allowance too.
    const int c = player.PlayClassicGameCount() <= 0 ? k : player.GetBestScore();
    const float allowance = LowGradeAllowance(c, player.LowGradeScore());
    return PolicyDecision::ChooseWay(Ways, {state.GetScore(), c, k, allowance});
}

BlockGenerateAlgorithm BlockGeneratePolicy31010::GetWayAlgorithm(
    const GameLogic::IGameStateData& state, int way) {
    if (way == NoWay) return BlockGenerateAlgorithm::Random;
    return WayAlgorithm(way, BlockGenerateHelper::GetBlockBoardWeight(state.GetBoardData()),
                        context_.Random);
}

BlockGenerateAlgorithm BlockGeneratePolicy31010::WayAlgorithm(int way, int w,
                                                              IRandomSource& random) {
    using enum BlockGenerateAlgorithm;
    // Gives 0 to 9. It is a lambda so that rows settled by weight alone leave the source
    // untouched.
    const auto draw = [&] { return random.Range(0, 10); };
    switch (way) {
        case 1:
            if (w > 280) return Clear;
            return draw() < 7 ? EvolutionAdd : Random;
        case 2:
            if (w > 380) return Clear;
            return draw() >= 5 ? Clear : Random;
        case 3:
            // For example, weight 310 gives AddNoClear on draws 0 to 6, weight 311 gives Die on 3
            // to 9, and weight 431 gives Clear on 7 to 9.
            if (w <= 310) return draw() < 7 ? AddNoClear : Random;
            if (w <= 430) return draw() < 3 ? Random : Die;
            return draw() >= 7 ? Clear : Random;
        case 4:
            if (w <= 330) return Random;
            if (w > 430) return Clear;
            return draw() >= 3 ? Clear : Random;
        // Ways 5 and 6 of the tables end here, without a draw.
        default:
            return Random;
    }
}

BlockGeneratePolicy31010::Ids BlockGeneratePolicy31010::AlgorithmGenerate(
    const GameLogic::IGameStateData& state, BlockGenerateAlgorithm algorithm) {
    const auto band = ScoreBandOf(state.GetScore());
    return PolicyAlgorithms::AlgorithmGenerate(
        {state.GetBoardData(), BandOf(band), state.GetScore(), context_.Random, context_.Stopwatch},
        algorithm, /*addClearEntropyThreshold=*/true);
}

BlockGenerateAlgorithm BlockGeneratePolicy31010::GetAlgorithmByWeight(int weight) {
    // The framework's draw of a whole number from 1 to 9.
    if (weight <= 280 && 1 + context_.Random.GetRandom(9) < 7) {
        return BlockGenerateAlgorithm::EvolutionAdd;
    }
    return BlockGenerateAlgorithm::Random;
}

std::optional<std::vector<DRBlockGenerateConfig>> BlockGeneratePolicy31010::ScoreBandOf(
    int score) const {
    return configCollection_.GetByScore(score, PolicySupport::ScoreBandLimit);
}

}  // namespace Velmora::scripts::BlockGenerate
