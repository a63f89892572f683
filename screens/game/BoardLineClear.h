#pragma once

#include "engine/async/CancellationToken.h"
#include "game_rules/ports/IBlockLineClear.h"
#include "game_rules/ports/ISoundManager.h"

#include <memory>

namespace Velmora::scripts::UI {

class GameBoard;

// How a screen shows its line clears: one effect per line (the game's own), or the cell wave.
enum class LineClearStyle { Serial, Wave };

// The clear presentation of one clearing turn on the board, in that style, stopped by the
// token (the game's). Uses the game's entity component and the resource service (the wave's
// trail); throws std::logic_error when the entity component is missing.
std::unique_ptr<GameEffect::IBlockLineClear> CreateBoardLineClear(LineClearStyle style,
                                                                  GameBoard& board,
                                                                  GameLogic::ISoundManager& sound,
                                                                  engine::CancellationToken token);

}  // namespace Velmora::scripts::UI
