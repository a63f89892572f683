#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/records/GameSnapshotData.h"

#include <optional>

namespace Velmora::scripts::GameLogic {

// A simple player's choice, for the scripted player and the bots of tests and benchmarks.
struct Placement {
    int slot = 0;
    Vector2Int anchor;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Among the groups still offered (empty slots skipped) and every anchor where one fits (slot
// order, x outer, y inner): the placement that clears the most lines, then leaves the fewest
// exposed edges; the first such wins. None when no group fits.
std::optional<Placement> ChooseGreedyPlacement(const BlockDataMapExtra& board,
                                               const BlockGroupDataList& offer);

}  // namespace Velmora::scripts::GameLogic
