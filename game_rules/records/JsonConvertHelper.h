#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/records/AdventureGameLevelConfig.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/JsonConvertError.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Turns the game's records into their stored JSON text and back. The settings store keeps
// snapshots as this text and level files arrive in it.
//
// Writing gives compact text (no white space), members in the game's order and letter case,
// colours and win conditions as numbers, none as null, grids as Width arrays of Height values
// ([x][y]) and id-to-count maps as objects with decimal keys.
//
// Reading takes any member order and white space, passes over unknown keys, keeps a record's
// default for a missing member and reads null as none. Saves and downloaded levels are outside
// input, so reading checks everything before use and fails as a whole with JsonConvertError
// (never a partial record): text that is not JSON or nests deeper than 32 levels, a value of the
// wrong kind, a number that is not a 32-bit integer, a colour outside 0 to 6, a map key that is
// not a decimal integer, a board side outside 0 to 64, a grid that is not "Width" columns of
// "Height" values, a board map without "Grid", a block group without a shape, a slot list that
// is not three slots, a level without "Map". A board map without "extData" reads with no
// treasures, and a null id-to-count map reads as an empty one.
namespace Velmora::scripts::GameLogic::JsonConvertHelper {

std::string ToJson(const ClassicGameSnapshotData& snapshot);
std::string ToJson(const AdventureGameSnapshotData& snapshot);
std::string ToJson(const AdventureGameLevelConfig& level);
std::string ToJson(const BlockGroupData<>& group);
std::string ToJson(const BlockDataMapExtra& map);

// The records that ToObject reads.
template <typename T>
concept JsonRecord = std::same_as<T, ClassicGameSnapshotData> ||
    std::same_as<T, AdventureGameSnapshotData> || std::same_as<T, AdventureGameLevelConfig>;

// None for missing (empty) text; the record otherwise. Throws JsonConvertError.
template <JsonRecord T>
std::optional<T> ToObject(std::string_view text);

// The same for a lone block group or board map document; none also for the text null.
std::shared_ptr<BlockGroupData<>> ToBlockGroupData(std::string_view text);
std::shared_ptr<BlockDataMapExtra> ToBoardMap(std::string_view text);

}  // namespace Velmora::scripts::GameLogic::JsonConvertHelper
