#pragma once

#include "engine/async/Task.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/game/BlockGameBase.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/GameStateSerializableData.h"

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace Velmora::scripts::GameLogic {

// The game bound to a mode's start record (TData, a GameStateSerializableData<TSnapshot>), its
// board model type (TMap, constructible from (width, height)) and its save record (TSnapshot).
// Classic: <GameStateClassicSerializableData, BlockDataMapExtra, ClassicGameSnapshotData>;
// Adventure: <GameStateAdventureSerializableData, BlockDataMapExtra, AdventureGameSnapshotData>.
template <class TData, std::derived_from<BlockDataMapExtra> TMap,
          std::derived_from<GameSnapshotData> TSnapshot>
requires std::derived_from<TData, GameStateSerializableData<TSnapshot>> &&
    std::constructible_from<TMap, int, int>
class BlockGame : public BlockGameBase {
  public:
    using DataType = TData;
    using MapType = TMap;
    using SnapshotType = TSnapshot;

    using BlockGameBase::BlockGameBase;

    // RestoreBoard with the start record's BoardMap. Nothing in the game calls it.
    virtual void Restore(TData data) {
        if (data.BoardMap) RestoreBoard(*data.BoardMap);
    }

    // Builds the board, restores the start board, counters and slots (or draws the first set),
    // and ends in Init. Modes that override it await this one inside their own.
    virtual engine::Task<void> Init(TData data) { return InitGame(MakeInitRecord(data)); }

  protected:
    static InitRecord MakeInitRecord(const TData& data) {
        InitRecord record;
        record.Width = data.Width;
        record.Height = data.Height;
        if (data.Snapshot) record.Snapshot = static_cast<const GameSnapshotData&>(*data.Snapshot);
        record.InitBoardMap = data.GetInitBoardMap();
        record.InitBlockGroupData = data.GetInitBlockGroupData();
        return record;
    }

    std::unique_ptr<BlockDataMapExtra> CreateBoardMap(int width, int height) const override {
        return std::make_unique<TMap>(width, height);
    }
};

}  // namespace Velmora::scripts::GameLogic
