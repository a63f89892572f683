#pragma once

#include "game_rules/Vector2Int.h"

namespace Velmora::scripts::BlockGenerate {

// A block chosen for a slot and the cell its top-left lies on.
struct BlockPlaceInfo {
    int BlockId = 0;
    GameLogic::Vector2Int Pos;

    friend bool operator==(const BlockPlaceInfo&, const BlockPlaceInfo&) = default;
};

}  // namespace Velmora::scripts::BlockGenerate
