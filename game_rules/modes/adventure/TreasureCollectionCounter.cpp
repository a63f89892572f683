/*
 * Keeps the treasure counts in one map that Add raises, Update replaces and the queries read. Sums
 * run in 64 bits and are clamped on return, so a total cannot wrap.
 */
#include "game_rules/modes/adventure/TreasureCollectionCounter.h"

#include <algorithm>
#include <limits>

namespace Velmora::scripts::GameLogic {

namespace {
constexpr std::int64_t CountMax = std::numeric_limits<std::int32_t>::max();
}  // namespace

void TreasureCollectionCounter::Update(const std::optional<TreasureCountMap>& data) {
    if (data) _counter = *data;
}

void TreasureCollectionCounter::Add(std::int32_t treasureId) {
    std::int32_t& count = _counter[treasureId];
    if (count < CountMax) ++count;
}

std::int32_t TreasureCollectionCounter::Get(std::int32_t treasureId) const {
    const auto it = _counter.find(treasureId);
    return it == _counter.end() ? 0 : it->second;
}

std::int32_t TreasureCollectionCounter::GetTotal() const {
    std::int64_t total = 0;
    for (const auto& [id, count] : _counter)
        total += count;
    // Two counts of 2147483647 sum to 4294967294 and come back as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, -CountMax - 1, CountMax));
}

bool TreasureCollectionCounter::Enough(const TreasureCountMap& collectionTarget) const {
    // An id without a count reads as 0, so a target of 0 is met with nothing collected.
    return std::all_of(collectionTarget.begin(), collectionTarget.end(),
                       [this](const auto& target) { return Get(target.first) >= target.second; });
}

}  // namespace Velmora::scripts::GameLogic
