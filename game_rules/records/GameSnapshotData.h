#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Velmora::scripts::GameLogic {

// The three offer slots in slot order. A null entry is an empty (used) slot. The entries are
// the live group objects of the game, so a snapshot taken now writes the shapes as they are
// when it is written.
using BlockGroupDataList = std::vector<std::shared_ptr<BlockGroupData<>>>;

// Treasure item id to a count. Written as an object with decimal keys, in key order.
using TreasureCountMap = std::map<std::int32_t, std::int32_t>;

// A game in progress, as stored after every placement, clear and new set, and read back when
// the mode is opened again. A new record has the defaults below.
struct GameSnapshotData {
    // The board at saving time: the game's copy (occupancy and treasure ids, colours None).
    // Null for none.
    std::shared_ptr<const BlockDataMapExtra> BoardMap;
    std::int32_t CurrentScore = 0;
    // Absent (none) means "draw a new set"; present with null entries means "these slots are
    // used up", which is not the same thing.
    std::optional<BlockGroupDataList> BlockGroupDatas;
    // -1: no combo running.
    std::int32_t Combo = -1;
    // Placements since the last clearing turn.
    std::int32_t ComboMissPlaceCount = 0;
    std::int32_t RevivalCount = 0;
    // Sets of groups generated so far in this game.
    std::int32_t GenerateBlockCount = 0;
    std::int32_t PlaceCount = 0;
};

struct ClassicGameSnapshotData : GameSnapshotData {
    // This game has already beaten the stored best score.
    bool HasRecordBreak = false;
    // The best score when this game began.
    std::int32_t BestScoreAtStart = 0;
    // The stored count of Classic games played, as taken when this game began.
    std::int32_t PlayTimes = 0;
};

struct AdventureGameSnapshotData : GameSnapshotData {
    // Treasure item id to the count collected so far.
    TreasureCountMap TreasureCollections;
};

}  // namespace Velmora::scripts::GameLogic
