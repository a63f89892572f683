#pragma once

#include <cstdint>

namespace Velmora::scripts::Constant {

// Sound kinds, by their stored numbers (the Audio table keys rows by them). Only the kinds the
// rules and the clear presentation play are listed; add others with their own numbers.
enum class SoundType : std::int32_t {
    None = 0,
    PickBlock = 3,    // a group is picked up
    PlaceBlock = 4,   // a group is placed
    PlaceCancel = 5,  // a group goes back to its slot
    BlockBreak = 6,   // lines break (played by the clear presentation)
    GameRevival = 19,
    GameStart = 26,  // a game has finished its initialisation
    GameOver = 27,   // the game-over sequence begins
};

}  // namespace Velmora::scripts::Constant

namespace Velmora::scripts::GameLogic {
using Constant::SoundType;
}  // namespace Velmora::scripts::GameLogic
