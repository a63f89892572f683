#pragma once

#include "game_rules/BlockDataMapExtra.h"

#include <cstdint>

namespace Velmora::scripts::GameLogic {

// The read-only view of a running game that its block generator reads.
class IGameStateData {
  public:
    virtual ~IGameStateData() = default;

    // The live board model, not a copy. Throws std::logic_error while the game has none
    // (before Init, after ShutDown).
    virtual const BlockDataMapExtra& GetBoardData() const = 0;
    virtual std::int32_t GetScore() const = 0;
    // The best score the game started with.
    virtual std::int32_t GetHighestScoreRecord() const = 0;
    // Seconds spent playing.
    virtual double GetTime() const = 0;
    virtual float GetCompleteRatio() const = 0;
    virtual std::int32_t GetPlaceCount() const = 0;
};

}  // namespace Velmora::scripts::GameLogic
