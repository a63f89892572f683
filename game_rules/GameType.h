#pragma once

#include <cstdint>
#include <string>

namespace Velmora::scripts::Constant {

// The mode of a game. The values are stored and reported; keep them.
enum class GameType : std::int32_t {
    Unknown = 0,
    Classic = 1,
    Adventure = 2,
};

// The value's name ("Classic"), as stored keys such as "GameTimes_{0}" use it; the number for a
// value outside the list.
std::string ToString(GameType gameType);

}  // namespace Velmora::scripts::Constant

namespace Velmora::scripts::GameLogic {
// The rules name the mode from their own namespace too.
using Constant::GameType;
}  // namespace Velmora::scripts::GameLogic
