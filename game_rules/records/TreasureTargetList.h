#pragma once

#include "game_rules/records/GameSnapshotData.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Velmora::scripts::GameLogic {

// A level's treasure targets, item id to the count to collect, in the order the level file
// lists them: the generator hands out treasures in this order and the goal bar shows them so,
// so a file listing 5 before 2 plays differently from one listing 2 before 5. Each id once.
class TreasureTargetList {
  public:
    using value_type = std::pair<std::int32_t, std::int32_t>;
    using const_iterator = std::vector<value_type>::const_iterator;

    TreasureTargetList() = default;
    TreasureTargetList(std::initializer_list<value_type> targets) {
        for (const auto& [id, count] : targets)
            Set(id, count);
    }
    // Counts keyed by id come in id order.
    TreasureTargetList(const TreasureCountMap& targets)  // NOLINT: a map is a list in id order
        : targets_(targets.begin(), targets.end()) {}

    // The counts by id, for the code that only looks counts up.
    operator TreasureCountMap() const {  // NOLINT: the same targets, order aside
        return TreasureCountMap(targets_.begin(), targets_.end());
    }

    const_iterator begin() const { return targets_.begin(); }
    const_iterator end() const { return targets_.end(); }
    std::size_t size() const { return targets_.size(); }
    bool empty() const { return targets_.empty(); }
    bool contains(std::int32_t id) const { return Find(id) != targets_.end(); }
    // 0 for an id that is not a target.
    std::int32_t CountOf(std::int32_t id) const {
        const auto found = Find(id);
        return found == targets_.end() ? 0 : found->second;
    }
    // A new id goes last; a known one keeps its place. False when the id was known.
    bool Set(std::int32_t id, std::int32_t count) {
        const auto found = std::find_if(targets_.begin(), targets_.end(),
                                        [id](const value_type& t) { return t.first == id; });
        if (found != targets_.end()) {
            found->second = count;
            return false;
        }
        targets_.emplace_back(id, count);
        return true;
    }

    bool operator==(const TreasureTargetList&) const = default;

  private:
    const_iterator Find(std::int32_t id) const {
        return std::find_if(targets_.begin(), targets_.end(),
                            [id](const value_type& t) { return t.first == id; });
    }

    std::vector<value_type> targets_;
};

}  // namespace Velmora::scripts::GameLogic
