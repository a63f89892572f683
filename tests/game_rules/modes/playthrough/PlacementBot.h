#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/fakes/FakeViews.h"

#include <array>
#include <optional>

namespace game_test {

using namespace Velmora::scripts::GameLogic;

// A simple player for whole games: of every slot whose group can be dragged and every anchor
// where its shape fits, it takes the drop that clears the most lines and, among those, leaves
// the board with the fewest edges between occupied and free cells; the first such in slot
// order, then x, then y.
struct PlacementBot {
    struct Move {
        int slot = 0;
        Vector2Int cell;
    };

    static std::optional<Move> Choose(const BlockDataMapExtra& board,
                                      const std::array<FakeSlot, 3>& slots);
};

}  // namespace game_test
