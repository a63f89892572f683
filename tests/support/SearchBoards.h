#pragma once

#include "block_generation/score_bands/DRBlockGenerateConfig.h"
#include "engine/core/Random.h"
#include "game_rules/BlockDataMap.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Boards and bands for the tests of the block-generation searches.
namespace search_test {

using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;
using Velmora::scripts::GameLogic::BlockColor;
using Velmora::scripts::GameLogic::BlockDataMap;

// Rows top-down, '#' an occupied cell, anything else free; the width is the first row's.
inline BlockDataMap BoardFromRows(std::initializer_list<std::string_view> rows) {
    const int width = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    BlockDataMap board(width, static_cast<int>(rows.size()));
    int y = 0;
    for (const auto row : rows) {
        for (int x = 0; x < width; ++x) {
            if (row[static_cast<std::size_t>(x)] == '#') board.SetPos(x, y, BlockColor::None);
        }
        ++y;
    }
    return board;
}

// The same board on the plain grid path.
inline BlockDataMap OnGridPath(BlockDataMap board) {
    board.SetMaskPathEnabled(false);
    return board;
}

// A board as play leaves it: each cell occupied with the given chance, full lines cleared.
inline BlockDataMap RandomBoard(engine::Random& random, int width, int height, float fill) {
    BlockDataMap board(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (random.Value() < fill) board.SetPos(x, y, BlockColor::None);
        }
    }
    board.ClearFullLine();
    return board;
}

// Band rows (template id, weight), ids 1, 2, ... in order, all of one score.
inline std::vector<DRBlockGenerateConfig> Band(std::initializer_list<std::pair<int, int>> rows) {
    std::vector<DRBlockGenerateConfig> band;
    int id = 1;
    for (const auto& [templateId, weight] : rows)
        band.emplace_back(id++, templateId, 1000, weight);
    return band;
}

// Weight 1 for each template id.
inline std::vector<DRBlockGenerateConfig> EvenBand(const std::vector<int>& templateIds) {
    std::vector<DRBlockGenerateConfig> band;
    int id = 1;
    for (const int templateId : templateIds)
        band.emplace_back(id++, templateId, 1000, 1);
    return band;
}

}  // namespace search_test
