/*
 * Turns the score, the board's weight, the player's past results and random draws into template
 * ids for the default Classic policy. GenerateBlocks tries a death offer, then a hard one, and
 * otherwise ends in GenerateNormal. The normal path has three stages: ChooseWay reads the rule
 * tables to get a way, SelectWayPos turns the way into a selection code, and
 * GetWayAlgorithmGenerate runs the search behind that code. An empty optional means that no set
 * was formed. Draws made here and in the searches share the context's random source, so reordering
 * the calls changes the offers.
 */
#include "block_generation/policy/BlockGeneratePolicy4119.h"

#include "block_generation/policy/PolicyDecision.h"
#include "block_generation/search/BoardWeight.h"
#include "block_generation/search/EasySetSearches.h"

namespace Velmora::scripts::BlockGenerate {

namespace {

using namespace PolicyDecision;

constexpr Offset A = Offset::Allowance;

// The last argument of a rule is its way number: 1, 3, 5 or 6 in these tables. The catch-all
// entry, Otherwise or Tail, must stay at the end of its list.
constexpr WayRule UpToK[] = {
    AtMost(Ratio7, 1),  AtMost(Ratio16, 1), AtMost(0.5f, A, 1),
    AtMost(1.0f, A, 5), AtMost(Ratio20, 5), Otherwise(3),
};
constexpr WayRule UpToTwiceK[] = {
    AtMost(Ratio5, 1),  AtMost(Ratio11, 1), AtMost(Ratio7, A, 1), AtMost(Ratio13, A, 3),
    AtMost(Ratio16, 1), AtMost(Ratio20, 6), Otherwise(3),
};
constexpr WayRule UpToFourTimesK[] = {AtMost(Ratio5, 1), AtMost(Ratio7, A, 6), Tail()};
constexpr WayRule AboveFourTimesK[] = {AtMost(Ratio5, 1), AtMost(Ratio7, A, 3), Tail()};
constexpr WayRule TailRules[] = {
    AtMost(Ratio11, 1),
    AtMost(Ratio13, A, 3),
    AtMost(Ratio16, 1),
    Otherwise(3),
};
// The lists are matched by position, so swapping two of them would apply rules to the wrong case.
constexpr WayTable Ways{UpToK, UpToTwiceK, UpToFourTimesK, AboveFourTimesK, TailRules};

// The low-grade allowance counts only after two low results in a row.
constexpr int LowGradeCountForAllowance = 2;

// Code 3 chooses by score: the easy set early on, the hard set in the middle range.
constexpr int EasySetBelowScore = 1000;
// With the default RandomAlgoScore of 3000, GenerateNormal has already gone over to the weighted
// triple at this score, so a normal offer gets past this bound only when the configuration raises
// that limit.
constexpr int HardSetBelowScore = 3000;
constexpr int EasySetBelowRecord = 1000;

// R < 7 -> a, else b.
int Below7(int r, int a, int b) {
    // With r from 0 to 9, a comes up in seven draws of ten: r = 6 gives a, r = 7 gives b.
    return r < 7 ? a : b;
}
// R >= 7 -> a, else 0.
int From7(int r, int a) {
    return r >= 7 ? a : 0;
}

}  // namespace

BlockGeneratePolicy4119::BlockGeneratePolicy4119(const BlockGeneratePolicyContext& context)
    : BlockGeneratePolicy(context, Id) {}

BlockGeneratePolicy4119::Ids BlockGeneratePolicy4119::GenerateBlocks(
    const GameLogic::IGameStateData& state) {
    const int score = state.GetScore();
    const int placeCount = state.GetPlaceCount();
    const auto& config = Config();
    // Both limits are inclusive: with the defaults, a hard offer needs a score of 1000 and 10
    // placements, so 9 placements are not enough.
    const auto conditionsMet = [&](int minScore, int placeCountNeeded) {
        return score >= minScore && (placeCountNeeded <= 0 || placeCount >= placeCountNeeded);
    };
    // A search that finds nothing leaves its clock alone, so it is tried again next time.
    if (IsReachDeathTime() && conditionsMet(config.DeathMinScore, config.DeathPlaceCount)) {
        // A death offer returns before the hard check, so a hard offer due at the same moment
        // waits for a later call.
        if (auto ids = GenerateDeath(state)) {
            UpdateDeathTime();
            return ids;
        }
    }
    if (IsReachHardTime() && conditionsMet(config.HardMinScore, config.HardPlaceCount)) {
        if (auto ids = GenerateHard(state)) {
            UpdateHardTime();
            return ids;
        }
    }
    return GenerateNormal(state);
}

BlockGeneratePolicy4119::Ids BlockGeneratePolicy4119::GenerateNormal(
    const GameLogic::IGameStateData& state) {
    // Tested first, so no board weight is computed and no selection draw is spent on the triple.
    // With the default limit, 2999 still goes through the tree and 3000 does not.
    if (state.GetScore() >= Config().RandomAlgoScore) return GenerateRandom(state);
    const int code = SelectWayPos(ChooseWay(state), state);
    return GetWayAlgorithmGenerate(code, state);
}

int BlockGeneratePolicy4119::ChooseWay(const GameLogic::IGameStateData& state) const {
    const auto& player = Context().Player;
    const int k = Config().CompareScore;
    // A first game has no best score to use, so c and k are then equal.
    const int c = player.PlayClassicGameCount() == 0 ? k : player.GetBestScore();
    // One low result leaves the allowance at 0. From the second on it is worked out from c, so c
    // must be settled first.
    const float allowance = player.LowGradeCount() >= LowGradeCountForAllowance
                                ? LowGradeAllowance(c, player.LowGradeScore())
                                : 0.0f;
    return PolicyDecision::ChooseWay(Ways, {state.GetScore(), c, k, allowance});
}

int BlockGeneratePolicy4119::SelectWayPos(int wayPos, const GameLogic::IGameStateData& state) {
    const int w = BlockGenerateHelper::GetBlockBoardWeight(state.GetBoardData());
    // Drawn even where the table ignores r, so the number of draws used here does not depend on
    // the board.
    const int r = Context().Random.Range(0, 10);
    return SelectWayCode(wayPos, w, state.GetScore(), r);
}

// Heavier boards lean towards code 4, lighter ones towards 1 or 2, and 0 means a random set. The
// edges differ between ways: weight 430 is already in the top range for ways 3 and 5, but still in
// the middle one for ways 4 and 6.
int BlockGeneratePolicy4119::SelectWayCode(int wayPos, int w, int score, int r) {
    switch (wayPos) {
        case 1: {
            // At score 500 a weight of 240 is over the limit and gives code 4; at score 501 the
            // same weight gives 1 or 0, depending on r.
            const int limit = score <= 500 ? 200 : 280;
            return w <= limit ? Below7(r, 1, 0) : 4;
        }
        case 2:
            if (w <= 310) return Below7(r, 1, 0);
            if (w > 380) return 4;
            return r >= 5 ? 4 : 0;
        case 3:
            if (w <= 310) return Below7(r, 2, 0);
            if (w >= 430) return From7(r, 4);
            // At weight 400, r = 2 gives 0 and r = 3 gives 3, so seven draws in ten go on to
            // GenerateByScore.
            return r < 3 ? 0 : 3;
        case 4:
            if (w <= 330) return 0;
            if (w > 430) return 4;
            return r >= 3 ? 4 : 0;
        case 5:
            if (w <= 310) return Below7(r, 2, 0);
            if (w < 430) return 0;
            return From7(r, 4);
        case 6:
            if (w <= 310) return Below7(r, 2, 0);
            if (w <= 430) return From7(r, 3);
            return From7(r, 4);
        default:
            return 0;
    }
}

BlockGeneratePolicy4119::Ids BlockGeneratePolicy4119::GetWayAlgorithmGenerate(
    int way, const GameLogic::IGameStateData& state) {
    switch (way) {
        case 1:
            return AlgorithmGenerateEvolutionAdd(state);
        case 2:
            return AlgorithmGenerateAddNoClear(state);
        case 3:
            return GenerateByScore(state);
        case 4:
            return AlgorithmGenerate(state, BlockGenerateAlgorithm::AddClear201);
        case 5:
            return AlgorithmGenerate(state, BlockGenerateAlgorithm::EvolutionReduce);
        // Code 0 has no case of its own and lands here.
        default:
            return AlgorithmGenerate(state, BlockGenerateAlgorithm::Random);
    }
}

BlockGeneratePolicy4119::Ids BlockGeneratePolicy4119::GenerateByScore(
    const GameLogic::IGameStateData& state) {
    const int score = state.GetScore();
    const auto band = ScoreBandOf(score);
    // The easy set would make {1, 1, 1} of no band; no band is a failure to report.
    if (!band || band->empty()) return std::nullopt;
    const auto ids = BandTemplateIds(*band);
    const auto& board = state.GetBoardData();
    const auto& context = Context();
    if (score < EasySetBelowScore) {
        return BlockGenerateHelper::GenerateAlgorithmCanPutNoDie(board, ids, context.Random);
    }
    if (score < HardSetBelowScore) {
        // An unsuccessful search is not returned; control goes on to the record test, so another
        // kind of set is still tried.
        if (auto hard = BlockGenerateHelper::GenerateAlgorithmHard(board, ids, context.Stopwatch,
                                                                   context.Random)) {
            return hard;
        }
    }
    if (state.GetHighestScoreRecord() < EasySetBelowRecord) {
        return BlockGenerateHelper::GenerateAlgorithmCanPutNoDie(board, ids, context.Random);
    }
    return AlgorithmGenerate(state, BlockGenerateAlgorithm::AddNoClear);
}

BlockGeneratePolicy4119::Ids BlockGeneratePolicy4119::AlgorithmGenerate(
    const GameLogic::IGameStateData& state, BlockGenerateAlgorithm algorithm) {
    const auto band = ScoreBandOf(state.GetScore());
    const auto& context = Context();
    // The input holds references and is used only during this call. With the threshold off, the
    // add-and-clear search does not skip boards for having many empty cells.
    return PolicyAlgorithms::AlgorithmGenerate(
        {state.GetBoardData(), BandOf(band), state.GetScore(), context.Random, context.Stopwatch},
        algorithm, /*addClearEntropyThreshold=*/false);
}

BlockGeneratePolicy4119::Ids BlockGeneratePolicy4119::AlgorithmGenerateEvolutionAdd(
    const GameLogic::IGameStateData& state) {
    return AlgorithmGenerate(state, BlockGenerateAlgorithm::EvolutionAdd);
}

BlockGeneratePolicy4119::Ids BlockGeneratePolicy4119::AlgorithmGenerateAddNoClear(
    const GameLogic::IGameStateData& state) {
    return AlgorithmGenerate(state, BlockGenerateAlgorithm::AddNoClear);
}

}  // namespace Velmora::scripts::BlockGenerate
