#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace screens_test {

using namespace Velmora::scripts;

// A map from rows written top-down: '#' a filled cell, a digit a filled cell carrying that
// treasure id, anything else empty. The size is at least the rows' extent.
inline GameLogic::BlockDataMapExtra MapFromRows(std::initializer_list<std::string_view> rows,
                                                int width = 0, int height = 0) {
    int w = width;
    for (const auto row : rows)
        w = std::max(w, static_cast<int>(row.size()));
    const int h = std::max(height, static_cast<int>(rows.size()));
    GameLogic::BlockDataMapExtra map(w, h);
    int y = 0;
    for (const auto row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            if (c == '#' || (c >= '1' && c <= '9')) map.SetPos(x, y, Constant::BlockColor::None);
            if (c >= '1' && c <= '9') map.SetExt(x, y, GameLogic::BlockGameDataExtra{c - '0'});
        }
        ++y;
    }
    return map;
}

// An offered group of colour None with that shape.
inline std::shared_ptr<GameLogic::BlockGroupData<>> Group(
    std::initializer_list<std::string_view> rows) {
    auto group = std::make_shared<GameLogic::BlockGroupData<>>(Constant::BlockColor::None);
    group->SetBlocksData(std::make_shared<GameLogic::BlockDataMapExtra>(MapFromRows(rows)));
    return group;
}

}  // namespace screens_test
