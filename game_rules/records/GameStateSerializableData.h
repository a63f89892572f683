#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/AdventureGameLevelConfig.h"
#include "game_rules/records/GameSnapshotData.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>

namespace Velmora::scripts::GameLogic {

// What a game is handed at its start: the board size, the snapshot to resume and, per mode,
// what else it needs. Lives in memory only; never stored.
template <std::derived_from<GameSnapshotData> T1>
class GameStateSerializableData {
  public:
    using SnapshotType = T1;

    virtual ~GameStateSerializableData() = default;

    // The board the game restores at its start; null for an empty board.
    virtual std::shared_ptr<const BlockDataMapExtra> GetInitBoardMap() const { return BoardMap; }
    // The slots the game resumes with; none when it is to draw a new set.
    virtual std::optional<BlockGroupDataList> GetInitBlockGroupData() const { return std::nullopt; }

    // Only the base GetInitBoardMap returns it; both modes override that and nothing sets it.
    std::shared_ptr<const BlockDataMapExtra> BoardMap;
    // None: a new game.
    std::optional<T1> Snapshot;
    // Board size (columns, rows) the game builds its map with.
    std::int32_t Width = GameConstant::BoardColumnDefault;
    std::int32_t Height = GameConstant::BoardRowDefault;

  protected:
    // Abstract: only the modes' records are made.
    GameStateSerializableData() = default;
    GameStateSerializableData(const GameStateSerializableData&) = default;
    GameStateSerializableData& operator=(const GameStateSerializableData&) = default;
    GameStateSerializableData(GameStateSerializableData&&) noexcept = default;
    GameStateSerializableData& operator=(GameStateSerializableData&&) noexcept = default;
};

class GameStateClassicSerializableData : public GameStateSerializableData<ClassicGameSnapshotData> {
  public:
    // The snapshot's board; null without a snapshot.
    std::shared_ptr<const BlockDataMapExtra> GetInitBoardMap() const override;
    // The snapshot's slots; none without a snapshot.
    std::optional<BlockGroupDataList> GetInitBlockGroupData() const override;
};

class GameStateAdventureSerializableData
    : public GameStateSerializableData<AdventureGameSnapshotData> {
  public:
    // With a snapshot its board, even when that is null (the level's board was cleared away
    // and saved); without one the level's prepared board.
    std::shared_ptr<const BlockDataMapExtra> GetInitBoardMap() const override;
    // The snapshot's slots when there is a snapshot and it holds them; else none.
    std::optional<BlockGroupDataList> GetInitBlockGroupData() const override;

    // The snapshot's score, 0 without a snapshot.
    std::int32_t CurrentScore() const;
    // The snapshot's treasure counts; none without a snapshot.
    std::optional<TreasureCountMap> TreasureCollections() const;

    // The level being played; the game keeps a reference to it.
    std::shared_ptr<const AdventureGameLevelConfig> LevelConfig;
};

}  // namespace Velmora::scripts::GameLogic
