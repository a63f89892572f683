#pragma once

#include "game_rules/Vector2Int.h"

namespace Velmora::scripts::GameLogic {

// The size of a board, as a record. BlockDataMap::Restore(BoardData) takes it and does nothing.
struct BoardData {
    Vector2Int Size;

    friend bool operator==(const BoardData&, const BoardData&) = default;
};

}  // namespace Velmora::scripts::GameLogic
