#pragma once

#include "game_rules/BlockDataMap.h"
#include "game_rules/Vector2Int.h"

#include <span>
#include <vector>

// The board queries of BlockGenerateHelper: which template ids fit, which complete a line,
// whether three blocks can be placed one after another. None changes the board it is given;
// every trial placement is made on a scratch copy. Scans run x outer, y inner.
namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// BlockDataMap::CanPut(shape, x, y): every filled cell of the shape on the board and free.
bool CanPut(const GameLogic::BlockDataMap& board, const GameLogic::BlockDataMap& shape, int x,
            int y);

// The ids, in input order, whose template exists and fits somewhere; stops at cnt ids when
// cnt > 0, all of them when cnt <= 0.
std::vector<int> FindCanPutBlockIds(const GameLogic::BlockDataMap& board, std::span<const int> ids,
                                    int cnt);

// Whether some fitting placement of the template completes a row or a column; false for an id
// without a template. Tried at every anchor that keeps the shape on this board: on 8 x 8 these
// are exactly the cached fit positions of an empty board, and other sizes get all of theirs.
bool CheckCanClearBlock(const GameLogic::BlockDataMap& board, int blockId);
// The ids, in input order, for which CheckCanClearBlock holds.
std::vector<int> FindCanClearBlockIds(const GameLogic::BlockDataMap& board,
                                      std::span<const int> ids);

// For each id in order (ids without a template skipped): when some fitting placement completes
// a line, the id is kept; stops once cnt ids are kept (none for cnt <= 0).
std::vector<int> FindClearBlocks(const GameLogic::BlockDataMap& board, std::span<const int> ids,
                                 int cnt);

// True when a can be placed, then b, then c, in this order, with full lines cleared after a and
// after b. Every id must have a template (std::invalid_argument otherwise).
bool CanPutBlocks(const GameLogic::BlockDataMap& board, int a, int b, int c);

// Whether some filled cell of template 1 at pos1 and some filled cell of template 2 at pos2 lie
// in one board column or one board row; false when either template is missing.
bool IsBlockCross(int blockId1, int blockId2, GameLogic::Vector2Int pos1,
                  GameLogic::Vector2Int pos2);

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
