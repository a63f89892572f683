#pragma once

#include "block_generation/score_bands/DRBlockGenerateConfig.h"

#include <optional>
#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// Every row of the table (whatever its weight) by score, for a lookup of one row per score.
class BlockTemplateScoreSelector {
  public:
    // Rows of one score keep their table order.
    explicit BlockTemplateScoreSelector(std::span<const DRBlockGenerateConfig> configs);

    // The first row whose Score is above the score, or the last row when there is none;
    // nothing for an empty table.
    std::optional<DRBlockGenerateConfig> GetBlockGenerateConfig(int score) const;

    const std::vector<DRBlockGenerateConfig>& Configs() const { return configs_; }

  private:
    std::vector<DRBlockGenerateConfig> configs_;
};

}  // namespace Velmora::scripts::BlockGenerate
