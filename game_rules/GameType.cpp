/*
 * Maps a game mode to its name, falling back to the decimal number for values outside the
 * enumerators.
 */
#include "game_rules/GameType.h"

namespace Velmora::scripts::Constant {

std::string ToString(GameType gameType) {
    switch (gameType) {
        case GameType::Unknown:
            return "Unknown";
        case GameType::Classic:
            return "Classic";
        case GameType::Adventure:
            return "Adventure";
    }
    // A stored 7, for example, becomes "7".
    return std::to_string(static_cast<std::int32_t>(gameType));
}

}  // namespace Velmora::scripts::Constant
