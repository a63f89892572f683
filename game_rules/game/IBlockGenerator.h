#pragma once

#include "game_rules/records/GameSnapshotData.h"

namespace Velmora::scripts::GameLogic {

// A generator of block sets. Each call returns a new array with one entry per slot; the game
// keeps that array itself as its slots. A set that cannot be built throws.
class IBlockGenerator {
  public:
    virtual ~IBlockGenerator() = default;

    virtual BlockGroupDataList Generate(int cnt) = 0;
    // The easy set offered after a revival.
    virtual BlockGroupDataList GenerateRevival() = 0;
};

}  // namespace Velmora::scripts::GameLogic
