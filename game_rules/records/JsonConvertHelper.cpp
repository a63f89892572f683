/*
 * Converts records to compact JSON text and back by joining the record readers and writers to the
 * JSON parser. Writing builds a JSON value and dumps it. Reading parses the text strictly, then
 * fills a fresh record from the result. A level takes one more step, which parses the same text
 * again to recover the order of its targets.
 */
#include "game_rules/records/JsonConvertHelper.h"

#include "game_rules/records/json/BoardMapJson.h"
#include "game_rules/records/json/JsonReader.h"
#include "game_rules/records/json/RecordJson.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Velmora::scripts::GameLogic::JsonConvertHelper {

namespace {

// The reader's JSON objects sort their keys, so the targets come out of it in id order; the
// text, which has passed the strict read already, gives their order back.
void KeepTargetFileOrder(std::string_view text, AdventureGameLevelConfig& level) {
    // Fewer than two targets have no order to restore, which spares the second parse.
    if (level.TargetCollections.size() < 2) return;
    // With exceptions off, a failed parse yields a discarded value, which the object check below
    // turns away.
    const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!document.is_object()) return;
    const auto targets = document.find("TargetCollections");
    if (targets == document.end() || !targets->is_object()) return;
    TreasureTargetList ordered;
    // Targets written as "7", then "3" were read as 3, 7; this walk sets 7 first, then 3.
    for (const auto& [key, count] : targets->items()) {
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number already read as a target; otherwise the level keeps its
        // id order.
        if (error != std::errc() || end != key.data() + key.size() ||
            !level.TargetCollections.contains(id))
            return;
        ordered.Set(id, level.TargetCollections.CountOf(id));
    }
    // Replaces the list only when the counts match, so a mismatch can't drop a target.
    if (ordered.size() == level.TargetCollections.size())
        level.TargetCollections = std::move(ordered);
}

}  // namespace

std::string ToJson(const ClassicGameSnapshotData& snapshot) {
    return RecordJson::Write(snapshot).dump();
}

std::string ToJson(const AdventureGameSnapshotData& snapshot) {
    return RecordJson::Write(snapshot).dump();
}

std::string ToJson(const AdventureGameLevelConfig& level) {
    return RecordJson::Write(level).dump();
}

std::string ToJson(const BlockGroupData<>& group) {
    return BoardMapJson::WriteBlockGroup(group).dump();
}

std::string ToJson(const BlockDataMapExtra& map) {
    return BoardMapJson::WriteBoardMap(map).dump();
}

template <JsonRecord T>
std::optional<T> ToObject(std::string_view text) {
    // Has to come before the parse, since empty text is not valid JSON and would throw.
    if (text.empty()) return std::nullopt;
    T record;
    RecordJson::Read(JsonRead::Parse(text), record);
    if constexpr (std::same_as<T, AdventureGameLevelConfig>) KeepTargetFileOrder(text, record);
    return record;
}

// The template's body is only in this file, so a type added to JsonRecord needs its own
// instantiation here to link.
template std::optional<ClassicGameSnapshotData> ToObject<ClassicGameSnapshotData>(std::string_view);
template std::optional<AdventureGameSnapshotData> ToObject<AdventureGameSnapshotData>(
    std::string_view);
template std::optional<AdventureGameLevelConfig> ToObject<AdventureGameLevelConfig>(
    std::string_view);

std::shared_ptr<BlockGroupData<>> ToBlockGroupData(std::string_view text) {
    if (text.empty()) return nullptr;
    return BoardMapJson::ReadBlockGroup(JsonRead::Parse(text), JsonRead::JsonPath::Root());
}

std::shared_ptr<BlockDataMapExtra> ToBoardMap(std::string_view text) {
    if (text.empty()) return nullptr;
    return BoardMapJson::ReadBoardMap(JsonRead::Parse(text), JsonRead::JsonPath::Root());
}

}  // namespace Velmora::scripts::GameLogic::JsonConvertHelper
