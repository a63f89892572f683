#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/records/json/JsonReader.h"

#include <nlohmann/json.hpp>

#include <memory>

// The stored form of a board map ({"extData", "Grid", "colorMap", four counters, "Width",
// "Height"}) and of a block group ({"BlocksData", "Color"}).
namespace Velmora::scripts::GameLogic::BoardMapJson {

// Members in the order the game has always written them.
using OrderedJson = nlohmann::ordered_json;

// A map made by reading a document. The stored form of such a map has always recorded a cell
// count of 0 (the count is written for information and never read back), so it writes
// "TotalCount" 0 and "EmptyCount" as minus its cells; kept so that saved texts stay what they
// were. In memory it is an ordinary map. The game's copy of it (the copy constructor of
// BlockDataMapExtra) is a plain map again, with a fresh count, which is why this type has no
// copy of its own.
class StoredBlockDataMapExtra final : public BlockDataMapExtra {
  public:
    explicit StoredBlockDataMapExtra(BlockDataMapExtra&& read)
        : BlockDataMapExtra(std::move(read)) {}
    StoredBlockDataMapExtra(const StoredBlockDataMapExtra&) = delete;
    StoredBlockDataMapExtra& operator=(const StoredBlockDataMapExtra&) = delete;
};

// The cell count the stored form records for a map: 0 for a map made by reading, else
// TotalCount().
int RecordedTotalCount(const BlockDataMapExtra& map);

OrderedJson WriteBoardMap(const BlockDataMapExtra& map);
// Null for none.
OrderedJson WriteBoardMap(const std::shared_ptr<const BlockDataMapExtra>& map);
OrderedJson WriteBlockGroup(const BlockGroupData<>& group);
// Null for an empty slot.
OrderedJson WriteBlockGroup(const std::shared_ptr<BlockGroupData<>>& group);

// A board map document; null gives none. "Grid" is required (a map without occupancy cannot be
// played or restored); "Width" and "Height" read 0 when missing and must lie within
// JsonLimits::MaxBoardSide; every grid must be Width columns of Height values; colours must be
// BlockColor numbers. A missing or null "colorMap" leaves the map without colours, and a missing
// or null "extData" gives every cell the default extra (no treasure), so a map read here can
// always be restored into a board of its size; both stay absent (null) when the map is written.
std::shared_ptr<BlockDataMapExtra> ReadBoardMap(const JsonRead::Json& value,
                                                const JsonRead::JsonPath& at);

// A block group document; null gives none. A group must have a shape ("BlocksData" present and
// not null): an offered group without one could not be dragged, tested or placed.
std::shared_ptr<BlockGroupData<>> ReadBlockGroup(const JsonRead::Json& value,
                                                 const JsonRead::JsonPath& at);

}  // namespace Velmora::scripts::GameLogic::BoardMapJson
