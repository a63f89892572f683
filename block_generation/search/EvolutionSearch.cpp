/*
 * Hands a shuffled copy of the ids to a best-way finder and returns what it holds afterwards. The
 * finder is built anew for each call, and its result is read only after FindBestBlocks has run.
 */
#include "block_generation/search/EvolutionSearch.h"

#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/BlockGenerateBestWayFinder.h"

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

std::vector<int> GenerateAlgorithmEvolution(const GameLogic::BlockDataMap& board,
                                            std::span<const int> blocksIds, bool findMin,
                                            engine::IStopwatch& stopwatch, IRandomSource& random) {
    const auto shuffled = RandomUtils::GetShuffle(blocksIds, random);
    BlockGenerateBestWayFinder finder(board, findMin);
    finder.FindBestBlocks(shuffled, stopwatch);
    return finder.ResultBlockIds();
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
