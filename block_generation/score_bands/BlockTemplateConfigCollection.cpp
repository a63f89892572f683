/*
 * Groups weighted rows by their Score and looks a band up by score. The constructor fills a sorted
 * row list, a map from threshold to rows, and an ascending key list. A lookup bisects the keys to
 * turn a score into a threshold, then fetches that band from the map. CheckBands reports bands
 * that could not support an offer.
 */
#include "block_generation/score_bands/BlockTemplateConfigCollection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Velmora::scripts::BlockGenerate {

BlockTemplateConfigCollection::BlockTemplateConfigCollection(
    std::span<const DRBlockGenerateConfig> configs) {
    for (const auto& config : configs) {
        if (config.Weight() > 0) allConfigs_.push_back(config);
    }
    std::ranges::stable_sort(allConfigs_, {}, &DRBlockGenerateConfig::Score);
    // The rows are already sorted, so each new key is larger than the last; the bisection relies
    // on this ascending list without duplicates.
    for (const auto& config : allConfigs_) {
        auto [band, isNew] = scoreLimitedTemplates_.try_emplace(config.Score());
        if (isNew) scoreLimitedKeys_.push_back(config.Score());
        band->second.push_back(config);
    }
}

std::optional<std::vector<DRBlockGenerateConfig>> BlockTemplateConfigCollection::GetByScore(
    int score, int limit) const {
    // With no keys the search gives -1, and the empty map then finds nothing; otherwise the key
    // returned is one the map holds.
    const auto band = scoreLimitedTemplates_.find(GetLimitKeyBinary(scoreLimitedKeys_, score));
    if (band == scoreLimitedTemplates_.end()) return std::nullopt;
    const auto& rows = band->second;
    // The limit is raised to 0 before the cast, because a negative int would become a huge size
    // and return the whole band.
    const auto count = std::min(rows.size(), static_cast<std::size_t>(std::max(limit, 0)));
    return std::vector<DRBlockGenerateConfig>(rows.begin(),
                                              rows.begin() + static_cast<std::ptrdiff_t>(count));
}

std::optional<std::vector<int>> BlockTemplateConfigCollection::GetBlockIdsByScore(int score,
                                                                                  int limit) const {
    const auto band = GetByScore(score, limit);
    if (!band) return std::nullopt;
    std::vector<int> ids;
    ids.reserve(band->size());
    // Ids are not deduplicated, so two rows with the same template give its id twice.
    for (const auto& row : *band)
        ids.push_back(row.BlockTemplateId());
    return ids;
}

int BlockTemplateConfigCollection::GetLimitKeyBinary(std::span<const int> limits, int score) {
    int lo = 0;
    int hi = static_cast<int>(limits.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const auto at = [&](int i) { return limits[static_cast<std::size_t>(i)]; };
        if (at(mid) >= score) {
            // The left neighbour must lie below the score, which makes this the smallest match.
            // For {100, 200, 300} and 150, mid is 1, 200 fits and 100 does not, so 200 is
            // returned.
            if (mid == 0 || at(mid - 1) < score) return at(mid);
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    // Reached when no threshold is high enough: 350 against {100, 200, 300} ends with hi = 2 and
    // gives 300. hi is negative only for an empty list.
    return hi < 0 ? -1 : limits[static_cast<std::size_t>(hi)];
}

int BlockTemplateConfigCollection::GetLimitKeyByScore(std::span<const int> limits, int score) {
    // Takes the first match in list order, which is the smallest only if the limits ascend.
    const auto it = std::ranges::find_if(limits, [score](int limit) { return limit >= score; });
    return it == limits.end() ? -1 : *it;
}

std::optional<std::string> BlockTemplateConfigCollection::CheckBands() const {
    if (scoreLimitedKeys_.empty()) {
        return std::string("no row has a positive Weight, so no score has a band");
    }
    // The map iterates by ascending Score, so the lowest faulty band is the one reported.
    for (const auto& [score, rows] : scoreLimitedTemplates_) {
        if (static_cast<int>(rows.size()) < MinBandRows) {
            return fmt::format(
                "the band of Score {0} has {1} row(s) of positive Weight, needs at least {2}",
                score, rows.size(), MinBandRows);
        }
        std::int64_t total = 0;
        for (const auto& row : rows)
            total += row.Weight();
        // Same bound as in WeightRandom, whose draw needs total + 1 to fit an int. The sum covers
        // the whole band, including rows a limit would cut.
        if (total > std::numeric_limits<int>::max() - 1) {
            return fmt::format(
                "the weights of the band of Score {0} add up to {1}, more than a draw covers",
                score, total);
        }
    }
    return std::nullopt;
}

}  // namespace Velmora::scripts::BlockGenerate
