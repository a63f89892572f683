#pragma once

#include "block_generation/score_bands/DRBlockGenerateConfig.h"

#include <optional>
#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// The rows of one score band (BlockTemplateConfigCollection::GetByScore), as the searches
// read them. An empty band stands for a missing one too: the table had no usable row.
using ScoreBand = std::span<const DRBlockGenerateConfig>;

inline ScoreBand BandOf(const std::optional<std::vector<DRBlockGenerateConfig>>& band) {
    return band ? ScoreBand(*band) : ScoreBand();
}

// The template id of every row, in band order.
inline std::vector<int> BandTemplateIds(ScoreBand band) {
    std::vector<int> ids;
    ids.reserve(band.size());
    for (const auto& row : band)
        ids.push_back(row.BlockTemplateId());
    return ids;
}

}  // namespace Velmora::scripts::BlockGenerate
