/*
 * Chooses what a game starts from: Classic takes board and slots from its snapshot alone, while
 * Adventure falls back to the level's board when there is no snapshot.
 */
#include "game_rules/records/GameStateSerializableData.h"

namespace Velmora::scripts::GameLogic {

std::shared_ptr<const BlockDataMapExtra> GameStateClassicSerializableData::GetInitBoardMap() const {
    return Snapshot ? Snapshot->BoardMap : nullptr;
}

std::optional<BlockGroupDataList> GameStateClassicSerializableData::GetInitBlockGroupData() const {
    return Snapshot ? Snapshot->BlockGroupDatas : std::nullopt;
}

std::shared_ptr<const BlockDataMapExtra> GameStateAdventureSerializableData::GetInitBoardMap()
    const {
    if (Snapshot) return Snapshot->BoardMap;
    return LevelConfig ? LevelConfig->Map : nullptr;
}

std::optional<BlockGroupDataList> GameStateAdventureSerializableData::GetInitBlockGroupData()
    const {
    // Three null entries still count as a held list and are returned; only an absent list falls
    // through to the base's none.
    if (Snapshot && Snapshot->BlockGroupDatas) return Snapshot->BlockGroupDatas;
    return GameStateSerializableData::GetInitBlockGroupData();
}

std::int32_t GameStateAdventureSerializableData::CurrentScore() const {
    return Snapshot ? Snapshot->CurrentScore : 0;
}

// A snapshot with nothing collected gives an empty map, not none.
std::optional<TreasureCountMap> GameStateAdventureSerializableData::TreasureCollections() const {
    if (!Snapshot) return std::nullopt;
    return Snapshot->TreasureCollections;
}

}  // namespace Velmora::scripts::GameLogic
