#pragma once

#include "game_rules/BlockDataMap.h"
#include "game_rules/BoolGrid.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace board_test {

using Velmora::scripts::GameLogic::BlockDataMap;
using Velmora::scripts::GameLogic::BoolGrid;
using Velmora::scripts::GameLogic::Vector2Int;

// A grid from rows written top-down, '#' for a filled cell; shorter rows end in empty cells.
inline BoolGrid GridFromRows(std::initializer_list<std::string_view> rows) {
    std::size_t width = 0;
    for (auto row : rows)
        width = std::max(width, row.size());
    BoolGrid grid(static_cast<int>(width), static_cast<int>(rows.size()));
    int y = 0;
    for (auto row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] == '#') grid.Set(static_cast<int>(x), y, true);
        }
        ++y;
    }
    return grid;
}

inline std::vector<Vector2Int> SetCells(const BoolGrid& grid) {
    std::vector<Vector2Int> cells;
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            if (grid.At(x, y)) cells.emplace_back(x, y);
        }
    }
    return cells;
}

// A plain map that records every freeing hook with the cell's occupancy at that moment.
class RecordingMap : public BlockDataMap {
  public:
    using BlockDataMap::BlockDataMap;
    struct Call {
        Vector2Int cell;
        bool occupiedAtCall;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;

  protected:
    void OnUnsetPos(Vector2Int cell) override { calls.push_back({cell, HasSet(cell)}); }
};

}  // namespace board_test
