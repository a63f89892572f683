/*
 * Turns rows of text into board maps and block shapes; a group is built by running its rows
 * through the map parser.
 */
#include "game_rules/fakes/GameShapes.h"

#include <algorithm>

namespace game_test {

BlockDataMapExtra MapFromRows(std::initializer_list<std::string_view> rows, int width, int height) {
    int w = width;
    for (auto row : rows)
        w = std::max(w, static_cast<int>(row.size()));
    // The given size is a minimum: longer or additional rows enlarge the map.
    const int h = std::max(height, static_cast<int>(rows.size()));
    BlockDataMapExtra map(w, h);
    int y = 0;
    for (auto row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            if (c == '#' || (c >= '1' && c <= '9')) map.SetPos(x, y, BlockColor::Blue);
            // The character '3' gives id 3; '0' is no treasure and leaves its cell empty.
            if (c >= '1' && c <= '9') map.SetExt(x, y, BlockGameDataExtra{c - '0'});
        }
        ++y;
    }
    return map;
}

std::shared_ptr<BlockGroupData<>> Group(std::initializer_list<std::string_view> rows) {
    auto group = std::make_shared<BlockGroupData<>>(BlockColor::None);
    group->SetBlocksData(std::make_shared<BlockDataMapExtra>(MapFromRows(rows)));
    return group;
}

}  // namespace game_test
