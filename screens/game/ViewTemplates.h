#pragma once

#include "game_rules/Vector2Int.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class BlockGroup;
class BlockTreasure;
class GameBoard;
class GameBoardCell;
class IGameViewPool;
class UIBlockGroupSlot;
class UIBlockPiece;

// The views' templates, built in code from the current theme's sprites. Each fills the fresh
// root object it is given and returns the view component it put on that root; the pooled ones
// have the plain form the item pools register under the theme's prefab names.

// A piece: shadow, skin (one finish per style), face per colour, highlights, ghost outline.
UIBlockPiece& BuildBlockPiece(engine::GameObject& root);
// A board socket: the pitch-wide "cell_under" below the 113-unit "cell_empty".
GameBoardCell& BuildBoardCell(engine::GameObject& root);
// A treasure marker for a piece.
BlockTreasure& BuildBlockTreasure(engine::GameObject& root);

// A board of that size in its "board_panel" frame, with its containers, drawing from the pool.
GameBoard& BuildGameBoard(engine::GameObject& root, IGameViewPool& pool,
                          GameLogic::Vector2Int size = {8, 8});
// An offered group's view on that root (it then owns the root).
std::unique_ptr<BlockGroup> BuildBlockGroup(engine::GameObject& root, IGameViewPool& pool);
// An offer slot: a press area and the container its group rests in.
UIBlockGroupSlot& BuildBlockGroupSlot(engine::GameObject& root);

// The board's frame around the cells, on each side.
inline constexpr float BoardPadding = 24.0F;
// The slot's press area: a 5 x 5 group at the resting scale fits in it.
inline constexpr float SlotSize = 300.0F;

}  // namespace Velmora::scripts::UI
