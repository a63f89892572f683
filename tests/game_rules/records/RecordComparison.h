#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/records/AdventureGameLevelConfig.h"
#include "game_rules/records/GameSnapshotData.h"

#include <cstddef>

// Whether two records hold the same game content: what the stored form carries, compared cell
// by cell and slot by slot (not by object identity). Shared by the tests and the fuzz target.
namespace recordstest {

using namespace Velmora::scripts::GameLogic;

// Both none, or the same size, occupancy, colours and treasures, and the same optional grids
// present.
inline bool SameMap(const BlockDataMapExtra* a, const BlockDataMapExtra* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->Width() == b->Width() && a->Height() == b->Height() && a->Grid() == b->Grid() &&
           a->HasColorMap() == b->HasColorMap() && a->ColorMap() == b->ColorMap() &&
           a->HasExtData() == b->HasExtData() && a->ExtData() == b->ExtData();
}

inline bool SameGroup(const BlockGroupData<>* a, const BlockGroupData<>* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->Color() == b->Color() && SameMap(a->BlocksData().get(), b->BlocksData().get());
}

inline bool SameSlots(const std::optional<BlockGroupDataList>& a,
                      const std::optional<BlockGroupDataList>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    if (a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
        if (!SameGroup((*a)[i].get(), (*b)[i].get())) return false;
    }
    return true;
}

inline bool SameSnapshot(const GameSnapshotData& a, const GameSnapshotData& b) {
    return SameMap(a.BoardMap.get(), b.BoardMap.get()) && a.CurrentScore == b.CurrentScore &&
           SameSlots(a.BlockGroupDatas, b.BlockGroupDatas) && a.Combo == b.Combo &&
           a.ComboMissPlaceCount == b.ComboMissPlaceCount && a.RevivalCount == b.RevivalCount &&
           a.GenerateBlockCount == b.GenerateBlockCount && a.PlaceCount == b.PlaceCount;
}

inline bool SameRecord(const ClassicGameSnapshotData& a, const ClassicGameSnapshotData& b) {
    return a.HasRecordBreak == b.HasRecordBreak && a.BestScoreAtStart == b.BestScoreAtStart &&
           a.PlayTimes == b.PlayTimes && SameSnapshot(a, b);
}

inline bool SameRecord(const AdventureGameSnapshotData& a, const AdventureGameSnapshotData& b) {
    return a.TreasureCollections == b.TreasureCollections && SameSnapshot(a, b);
}

inline bool SameRecord(const AdventureGameLevelConfig& a, const AdventureGameLevelConfig& b) {
    return a.Level == b.Level && a.WinCondition == b.WinCondition &&
           a.TargetScore == b.TargetScore && a.TargetCollections == b.TargetCollections &&
           SameMap(a.Map.get(), b.Map.get());
}

}  // namespace recordstest
