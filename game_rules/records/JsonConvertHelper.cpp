#include "game_rules/records/JsonConvertHelper.h"

#include "game_rules/records/json/BoardMapJson.h"
#include "game_rules/records/json/JsonReader.h"
#include "game_rules/records/json/RecordJson.h"

namespace Velmora::scripts::GameLogic::JsonConvertHelper {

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
    if (text.empty()) return std::nullopt;
    T record;
    RecordJson::Read(JsonRead::Parse(text), record);
    return record;
}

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
