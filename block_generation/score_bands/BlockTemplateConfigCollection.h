#pragma once

#include "block_generation/score_bands/DRBlockGenerateConfig.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// The rows of "BlockGenerateConfig" grouped into score bands. A score belongs to the band of
// the smallest threshold at or above it; scores above every threshold stay in the top band.
class BlockTemplateConfigCollection {
  public:
    // A band must offer at least this many rows: an offer is three weighted picks of it.
    static constexpr int MinBandRows = 3;

    // Keeps the rows of positive weight, sorted by score. Rows of one score keep their table
    // order, so the 31-row cut and the first row's extra draw are the same on every machine.
    explicit BlockTemplateConfigCollection(std::span<const DRBlockGenerateConfig> configs);

    // The band of the score, cut to its first `limit` rows (none for a negative limit);
    // nothing only when no row has a positive weight.
    std::optional<std::vector<DRBlockGenerateConfig>> GetByScore(int score, int limit) const;

    // The template ids of GetByScore, in the same order.
    std::optional<std::vector<int>> GetBlockIdsByScore(int score, int limit) const;

    // The smallest threshold >= score by bisection; the largest when all are below; -1 for none.
    static int GetLimitKeyBinary(std::span<const int> limits, int score);
    // The same by a linear scan, except that it gives -1 when all thresholds are below.
    static int GetLimitKeyByScore(std::span<const int> limits, int score);

    // Why some score would get no band, or one too small to offer a set from; nothing when
    // every band is usable.
    std::optional<std::string> CheckBands() const;

    const std::vector<DRBlockGenerateConfig>& AllConfigs() const { return allConfigs_; }
    const std::vector<int>& ScoreLimitedKeys() const { return scoreLimitedKeys_; }

  private:
    std::vector<DRBlockGenerateConfig> allConfigs_;
    std::map<int, std::vector<DRBlockGenerateConfig>> scoreLimitedTemplates_;
    std::vector<int> scoreLimitedKeys_;
};

}  // namespace Velmora::scripts::BlockGenerate
