/*
 * Checks the greedy choice on small boards drawn as text, where # is an occupied cell. Rows turns
 * such text into a map and Group wraps one as a slot's shape.
 */
#include "game_rules/play/GreedyPlacement.h"

#include "game_rules/BlockGroupData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>

namespace {

using namespace Velmora::scripts;
using GameLogic::BlockDataMapExtra;
using GameLogic::Placement;
using GameLogic::Vector2Int;

// size is the least side of the board, which grows to fit longer text. One row of eight characters
// with size 8 gives an 8x8 board whose other rows are free; with size 0 the board is as large as
// its text.
BlockDataMapExtra Rows(std::initializer_list<std::string_view> rows, int size = 0) {
    int w = size, h = size;
    for (const auto row : rows)
        w = std::max(w, static_cast<int>(row.size()));
    h = std::max(h, static_cast<int>(rows.size()));
    BlockDataMapExtra map(w, h);
    int y = 0;
    for (const auto row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            if (row[static_cast<std::size_t>(x)] == '#')
                map.SetPos(x, y, Constant::BlockColor::None);
        ++y;
    }
    return map;
}

std::shared_ptr<GameLogic::BlockGroupData<>> Group(std::initializer_list<std::string_view> rows) {
    auto group = std::make_shared<GameLogic::BlockGroupData<>>(Constant::BlockColor::None);
    group->SetBlocksData(std::make_shared<BlockDataMapExtra>(Rows(rows)));
    return group;
}

TEST(GreedyPlacement, PrefersTheGroupThatClearsALineThenTheTidierBoard) {
    // Row 0 lacks two cells at its right end; the domino completes it, the single cannot.
    const BlockDataMapExtra board = Rows({"######.."}, 8);
    const auto choice = GameLogic::ChooseGreedyPlacement(board, {Group({"#"}), Group({"##"})});
    ASSERT_TRUE(choice);
    // Slot 1 at x 6 fills cells 6 and 7 of row 0.
    EXPECT_EQ(*choice, (Placement{1, Vector2Int(6, 0)}));
}

TEST(GreedyPlacement, SkipsEmptySlotsAndAnswersNoneWhenNothingFits) {
    // The one free cell is (1, 1): the single fits there, the domino nowhere. The null slot still
    // counts, so the answer names slot 1.
    const BlockDataMapExtra full = Rows({"##", "#."});
    EXPECT_EQ(GameLogic::ChooseGreedyPlacement(full, {nullptr, Group({"#"})}),
              (Placement{1, Vector2Int(1, 1)}));
    EXPECT_FALSE(GameLogic::ChooseGreedyPlacement(full, {Group({"##"}), nullptr}));
    EXPECT_FALSE(GameLogic::ChooseGreedyPlacement(full, {}));
}

}  // namespace
