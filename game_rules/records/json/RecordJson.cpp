/*
 * Converts the classic and adventure snapshots and the adventure level definition to JSON and
 * back. Each snapshot writer puts its own members first and then calls WriteCommon for the shared
 * ones; the snapshot readers follow the same split with ReadCommon. Boards and block groups are
 * delegated to BoardMapJson, and the kind and range checks to JsonRead. A reader checks that the
 * document is an object before any lookup, then assigns members one at a time, so a throw part way
 * leaves the earlier members already changed.
 */
#include "game_rules/records/json/RecordJson.h"

#include "game_rules/GameConstant.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>

namespace Velmora::scripts::GameLogic::RecordJson {

using JsonRead::FindMember;
using JsonRead::Json;
using JsonRead::JsonPath;

namespace {

// Keys in the map's own (ascending) order, as their decimal text.
template <class Counts>
OrderedJson WriteIntMap(const Counts& map) {
    // JSON keys must be text, so a count of 10 for id 3 becomes "3": 10. OrderedJson keeps the
    // order of insertion, so the text follows the order in which the container is walked. An empty
    // container gives {}, not null.
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, value] : map)
        object[std::to_string(key)] = value;
    return object;
}

OrderedJson WriteBlockGroups(const std::optional<BlockGroupDataList>& groups) {
    // Null for the whole list differs from null inside it: no list at all is written as null,
    // while a list whose slots are all empty is an array of nulls. ReadBlockGroups keeps the two
    // apart.
    if (!groups) return nullptr;
    OrderedJson slots = OrderedJson::array();
    for (const auto& group : *groups)
        slots.push_back(BoardMapJson::WriteBlockGroup(group));
    return slots;
}

// The members every snapshot ends with.
void WriteCommon(const GameSnapshotData& snapshot, OrderedJson& document) {
    // OrderedJson appends new keys at the end, so these members land after whatever the caller has
    // already written. That is why the writers call this function last.
    document["BoardMap"] = BoardMapJson::WriteBoardMap(snapshot.BoardMap);
    document["CurrentScore"] = snapshot.CurrentScore;
    document["BlockGroupDatas"] = WriteBlockGroups(snapshot.BlockGroupDatas);
    document["Combo"] = snapshot.Combo;
    document["ComboMissPlaceCount"] = snapshot.ComboMissPlaceCount;
    document["RevivalCount"] = snapshot.RevivalCount;
    document["GenerateBlockCount"] = snapshot.GenerateBlockCount;
    document["PlaceCount"] = snapshot.PlaceCount;
}

// A map member; a null one reads as empty, the map the record starts with, since nothing in
// the game tells an absent map of counts from an empty one.
void ReadIntMapMember(const Json& document, std::string_view key, TreasureCountMap& target,
                      const JsonPath& at) {
    const Json* value = FindMember(document, key);
    // A missing member leaves target as it was, whereas a null one empties it. A map that is
    // present replaces target as a whole; nothing is merged.
    if (value == nullptr) return;
    target = value->is_null() ? TreasureCountMap{} : JsonRead::ReadIntMap(*value, at.Key(key));
}

std::optional<BlockGroupDataList> ReadBlockGroups(const Json& value, const JsonPath& at) {
    // The counterpart of the null that WriteBlockGroups gives for no list. An empty array is not
    // the same thing and has to pass the length check below.
    if (value.is_null()) return std::nullopt;
    const Json& slots = JsonRead::ExpectArray(value, at);
    // The game's slot array always has one entry per slot; any other length would leave the
    // game asking for slots the save does not have.
    if (slots.size() != static_cast<std::size_t>(GameConstant::GenerateCount)) {
        JsonRead::Fail(at, fmt::format("expected {0} slots, found {1}", GameConstant::GenerateCount,
                                       slots.size()));
    }
    BlockGroupDataList groups;
    groups.reserve(slots.size());
    // A null slot comes back as a null pointer and still takes its place, so a group keeps its
    // slot number: in [null, {...}, null] the group stays at index 1.
    for (std::size_t i = 0; i < slots.size(); ++i)
        groups.push_back(BoardMapJson::ReadBlockGroup(slots[i], at.Index(i)));
    return groups;
}

// Expects document to be an object already, which each Read checks first. The order of the reads
// affects only which fault is reported when there are several.
void ReadCommon(const Json& document, GameSnapshotData& snapshot, const JsonPath& at) {
    if (const Json* board = FindMember(document, "BoardMap")) {
        // Runs for a null "BoardMap" too, which sets the pointer to null; only a missing member
        // keeps the record's own board.
        snapshot.BoardMap = BoardMapJson::ReadBoardMap(*board, at.Key("BoardMap"));
    }
    // A missing count keeps its default, but a null one is refused, unlike the board and the slot
    // list around it. The same holds for the other counts below.
    JsonRead::ReadCountMember(document, "CurrentScore", snapshot.CurrentScore, at);
    if (const Json* groups = FindMember(document, "BlockGroupDatas")) {
        snapshot.BlockGroupDatas = ReadBlockGroups(*groups, at.Key("BlockGroupDatas"));
    }
    JsonRead::ReadCountMember(document, "Combo", snapshot.Combo, at);
    JsonRead::ReadCountMember(document, "ComboMissPlaceCount", snapshot.ComboMissPlaceCount, at);
    JsonRead::ReadCountMember(document, "RevivalCount", snapshot.RevivalCount, at);
    JsonRead::ReadCountMember(document, "GenerateBlockCount", snapshot.GenerateBlockCount, at);
    JsonRead::ReadCountMember(document, "PlaceCount", snapshot.PlaceCount, at);
}

}  // namespace

OrderedJson Write(const ClassicGameSnapshotData& snapshot) {
    OrderedJson document = OrderedJson::object();
    document["HasRecordBreak"] = snapshot.HasRecordBreak;
    document["BestScoreAtStart"] = snapshot.BestScoreAtStart;
    document["PlayTimes"] = snapshot.PlayTimes;
    // Must follow the members above, since the position of a key in the text is the order in which
    // it was added.
    WriteCommon(snapshot, document);
    return document;
}

OrderedJson Write(const AdventureGameSnapshotData& snapshot) {
    OrderedJson document = OrderedJson::object();
    document["TreasureCollections"] = WriteIntMap(snapshot.TreasureCollections);
    WriteCommon(snapshot, document);
    return document;
}

OrderedJson Write(const AdventureGameLevelConfig& level) {
    OrderedJson document = OrderedJson::object();
    document["Level"] = level.Level;
    // Stored as the enum's number, so renumbering WinCondition would change the meaning of levels
    // already saved.
    document["WinCondition"] = static_cast<std::int32_t>(level.WinCondition);
    document["TargetScore"] = level.TargetScore;
    document["TargetCollections"] = WriteIntMap(level.TargetCollections);
    document["Map"] = BoardMapJson::WriteBoardMap(level.Map);
    return document;
}

void Read(const Json& document, ClassicGameSnapshotData& snapshot) {
    // Kept in a named local because every path made from it points back to it; it has to outlive
    // all the reads in this function.
    const JsonPath at = JsonPath::Root();
    // Called only for its check. Without it, a document such as [] would find no members and read
    // as a record made entirely of defaults.
    JsonRead::ExpectObject(document, at);
    JsonRead::ReadBoolMember(document, "HasRecordBreak", snapshot.HasRecordBreak, at);
    JsonRead::ReadCountMember(document, "BestScoreAtStart", snapshot.BestScoreAtStart, at);
    JsonRead::ReadCountMember(document, "PlayTimes", snapshot.PlayTimes, at);
    ReadCommon(document, snapshot, at);
}

void Read(const Json& document, AdventureGameSnapshotData& snapshot) {
    const JsonPath at = JsonPath::Root();
    JsonRead::ExpectObject(document, at);
    // Read through ReadIntMap, so keys must be decimal ids and two spellings of one id are
    // refused.
    ReadIntMapMember(document, "TreasureCollections", snapshot.TreasureCollections, at);
    ReadCommon(document, snapshot, at);
}

void Read(const Json& document, AdventureGameLevelConfig& level) {
    const JsonPath at = JsonPath::Root();
    JsonRead::ExpectObject(document, at);
    // Level and TargetScore go through the plain integer read, so the limit on play counts does
    // not apply to them.
    JsonRead::ReadInt32Member(document, "Level", level.Level, at);
    if (const Json* win = FindMember(document, "WinCondition")) {
        level.WinCondition = static_cast<GameConstant::WinCondition>(
            JsonRead::ReadInt32(*win, at.Key("WinCondition")));
    }
    JsonRead::ReadInt32Member(document, "TargetScore", level.TargetScore, at);
    TreasureCountMap targets;
    ReadIntMapMember(document, "TargetCollections", targets, at);
    level.TargetCollections = targets;
    // The screen sizes the game's board from the level's map, so a level cannot do without one.
    const Json* map = FindMember(document, "Map");
    // Null has to be caught here as well as a missing member, because ReadBoardMap accepts null
    // and returns no map. After a successful read level.Map is therefore set.
    if (map == nullptr || map->is_null()) {
        JsonRead::Fail(at.Key("Map"), "a level needs its prepared board \"Map\"");
    }
    level.Map = BoardMapJson::ReadBoardMap(*map, at.Key("Map"));
}

}  // namespace Velmora::scripts::GameLogic::RecordJson
