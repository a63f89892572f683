#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/BoolGrid.h"
#include "game_rules/records/GameSnapshotData.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace game_test {

using namespace Velmora::scripts::GameLogic;

// A grid from rows written top-down: '#' a filled cell, a digit a filled cell with that treasure
// id, anything else empty. Shorter rows end in empty cells.
BlockDataMapExtra MapFromRows(std::initializer_list<std::string_view> rows, int width = 0,
                              int height = 0);

// A group of colour None whose shape is the rows.
std::shared_ptr<BlockGroupData<>> Group(std::initializer_list<std::string_view> rows);

// An 8 x 8 board drawn as rows ('#' occupied), the rest free.
inline BlockDataMapExtra Board8(std::initializer_list<std::string_view> rows) {
    return MapFromRows(rows, 8, 8);
}

}  // namespace game_test
