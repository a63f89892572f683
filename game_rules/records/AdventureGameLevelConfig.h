#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/TreasureTargetList.h"

#include <cstdint>
#include <memory>

namespace Velmora::scripts::GameLogic {

// One Adventure level, as read from the level's file in the downloaded adventure package.
struct AdventureGameLevelConfig {
    std::int32_t Level = 0;
    GameConstant::WinCondition WinCondition = GameConstant::WinCondition::Score;
    // Score to reach in a Score level.
    std::int32_t TargetScore = -1;
    // Treasure item id to the count to collect in a Collection level, in the file's order.
    TreasureTargetList TargetCollections;
    // The prepared board: its size, occupied cells and the treasure ids on them. Null for none.
    std::shared_ptr<const BlockDataMapExtra> Map;
};

}  // namespace Velmora::scripts::GameLogic
