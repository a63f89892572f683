#pragma once

#include <cstdint>

namespace Velmora::scripts::GameLogic {

// Praise levels of a clear, shared by the rules and the screens' praise texts.
enum class PraiseType : std::int32_t {
    None = 0,
    Good = 1,
    Great = 2,
    Excellent = 3,
    Perfect = 4,
    Unbelievable = 5,  // a cleared board
};

}  // namespace Velmora::scripts::GameLogic
