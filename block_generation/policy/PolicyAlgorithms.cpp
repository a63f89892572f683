/*
 * Maps an algorithm value to the board search that carries it out and prepares what that search
 * needs from the score band. AlgorithmGenerate is the single entry: it refuses an empty band, then
 * either calls a search directly or goes through a helper. The greedy helpers first draw a
 * weighted triple as a starting set, while EvolutionReduce filters the band's ids. Nothing is kept
 * between calls; the random source and the stopwatch belong to the caller.
 */
#include "block_generation/policy/PolicyAlgorithms.h"

#include "block_generation/search/DieSearch.h"
#include "block_generation/search/EasySetSearches.h"
#include "block_generation/search/EvolutionSearch.h"
#include "block_generation/search/GreedyClearSearch.h"
#include "block_generation/search/TemplateIds.h"

#include <algorithm>
#include <array>

namespace Velmora::scripts::BlockGenerate::PolicyAlgorithms {

namespace {

// Converts the drawn ids to the fixed-size array the greedy searches take. A failed draw is passed
// on as nothing, so the indexing below is reached only with a result.
std::optional<std::array<int, 3>> WeightedTriple(const AlgorithmInput& input) {
    const auto ids = BlockGenerateHelper::WeightRandomId(input.Band, 3, input.Random);
    if (!ids) return std::nullopt;
    return std::array<int, 3>{(*ids)[0], (*ids)[1], (*ids)[2]};
}

std::vector<int> ToVector(const std::array<int, 3>& ids) {
    return {ids.begin(), ids.end()};
}

Ids AddClear201(const AlgorithmInput& input, bool entropyThreshold) {
    auto initial = WeightedTriple(input);
    if (!initial) return std::nullopt;
    // Once the starting triple exists, this path always returns a set, because the search result
    // is wrapped without a further test.
    return ToVector(BlockGenerateHelper::OfferNewBlockDramaAddClear201(
        input.Board, *initial, input.Score, AddClearGameWay, /*offerSimpleBlockState=*/false,
        entropyThreshold, GreedyBlockLimit));
}

Ids Clear(const AlgorithmInput& input) {
    auto initial = WeightedTriple(input);
    if (!initial) return std::nullopt;
    // The search requires this output list, but the placements are dropped here and only the ids
    // are returned.
    std::vector<BlockPlaceInfo> placeInfos;
    return BlockGenerateHelper::GenerateAlgorithmClear(input.Board, *initial, GreedyBlockLimit,
                                                       placeInfos, input.Stopwatch, input.Random);
}

Ids EvolutionReduce(const AlgorithmInput& input) {
    std::vector<int> ids = BandTemplateIds(input.Band);
    // The filter works on a local list, so the band itself is untouched: ids 4, 12 and 30 become
    // 12 and 30. A band of small blocks only leaves an empty list for the search.
    std::erase_if(ids, [](int id) {
        return std::ranges::find(EvolutionReduceIds, id) != EvolutionReduceIds.end();
    });
    return BlockGenerateHelper::GenerateAlgorithmEvolution(input.Board, ids, /*findMin=*/true,
                                                           input.Stopwatch, input.Random);
}

}  // namespace

Ids AlgorithmGenerate(const AlgorithmInput& input, BlockGenerateAlgorithm algorithm,
                      bool addClearEntropyThreshold) {
    if (input.Band.empty()) return std::nullopt;
    switch (algorithm) {
        case BlockGenerateAlgorithm::Random:
            return BlockGenerateHelper::WeightRandomId(input.Band, 3, input.Random);
        case BlockGenerateAlgorithm::EvolutionAdd:
            return BlockGenerateHelper::GenerateAlgorithmEvolution(
                input.Board, BandTemplateIds(input.Band), /*findMin=*/false, input.Stopwatch,
                input.Random);
        case BlockGenerateAlgorithm::AddNoClear:
            return BlockGenerateHelper::GenerateAlgorithmAddNoClear(input.Board, input.Band,
                                                                    input.Random);
        case BlockGenerateAlgorithm::Die:
            return BlockGenerateHelper::GenerateAlgorithmDie(input.Board, input.Band,
                                                             /*addToGameData=*/true,
                                                             input.Stopwatch, input.Random);
        case BlockGenerateAlgorithm::Clear:
            return Clear(input);
        case BlockGenerateAlgorithm::AddClear201:
            return AddClear201(input, addClearEntropyThreshold);
        case BlockGenerateAlgorithm::EvolutionReduce:
            return EvolutionReduce(input);
        // Listed without a default label, so a compiler that checks enum switches can point out a
        // newly added algorithm. Values without a case also reach the empty return below.
        case BlockGenerateAlgorithm::RandomCanPutNoDie:
            break;
    }
    return std::nullopt;
}

}  // namespace Velmora::scripts::BlockGenerate::PolicyAlgorithms
