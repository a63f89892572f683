#pragma once

#include "game_rules/BoolGrid.h"
#include "game_rules/Vector2Int.h"

#include <vector>

namespace Velmora::scripts::BlockGenerate {

// What the searches need to know of one block template, worked out once per process: the
// searches look a shape up for every trial placement, so they read this table instead of the
// template store.
struct TemplateShape {
    int id = 0;
    // The shared template; it lives as long as the process.
    const GameLogic::BoolGrid* grid = nullptr;
    // The filled cells, i outer and j inner.
    std::vector<GameLogic::Vector2Int> cells;
    // Highest filled column and row: an anchor (x, y) keeps every cell on a Width x Height
    // board exactly when x + maxX < Width and y + maxY < Height.
    int maxX = 0;
    int maxY = 0;
    // Sides of filled cells that no other filled cell of the shape shares. Placing the shape
    // on a board changes its exposed-edge count by at most this much either way.
    int perimeter = 0;
};

namespace TemplateShapes {

// Template ids are 1 to 51; the table is indexed by id up to this bound (exclusive).
inline constexpr int IdBound = 52;

// The shape of a template id; null for an id without a template (0, negative, unknown).
const TemplateShape* Find(int id);

// The most sides the two templates can share when placed side by side without overlapping; 0
// when either has no template.
int MaxContact(int idA, int idB);

}  // namespace TemplateShapes

}  // namespace Velmora::scripts::BlockGenerate
