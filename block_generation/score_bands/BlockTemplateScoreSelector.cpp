/*
 * Keeps a sorted copy of the rows and finds one row per score by binary search.
 */
#include "block_generation/score_bands/BlockTemplateScoreSelector.h"

#include <algorithm>

namespace Velmora::scripts::BlockGenerate {

BlockTemplateScoreSelector::BlockTemplateScoreSelector(
    std::span<const DRBlockGenerateConfig> configs)
    : configs_(configs.begin(), configs.end()) {
    std::ranges::stable_sort(configs_, {}, &DRBlockGenerateConfig::Score);
}

std::optional<DRBlockGenerateConfig> BlockTemplateScoreSelector::GetBlockGenerateConfig(
    int score) const {
    if (configs_.empty()) return std::nullopt;
    // A row's own Score is already past it: with rows at 100 and 200, score 99 gives the first and
    // 100 the second.
    const auto above = std::ranges::upper_bound(configs_, score, {}, &DRBlockGenerateConfig::Score);
    return above == configs_.end() ? configs_.back() : *above;
}

}  // namespace Velmora::scripts::BlockGenerate
