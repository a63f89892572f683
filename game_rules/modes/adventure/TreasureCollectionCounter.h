#pragma once

#include "game_rules/records/GameSnapshotData.h"

#include <cstdint>
#include <optional>

namespace Velmora::scripts::GameLogic {

// The treasure counts of one Adventure level: item id to the number collected. The level's game
// owns it; its block generator holds it by reference, so it sees every treasure counted later
// and the saved counts the game loads after creating it.
//
// Counts saturate at the largest 32-bit value: saved counts come from a stored file, and a
// tampered one must not overflow a sum.
class TreasureCollectionCounter {
  public:
    // The counts become a copy of the saved ones; none changes nothing.
    void Update(const std::optional<TreasureCountMap>& data);
    // One more treasure of the id; a new id enters with 1.
    void Add(std::int32_t treasureId);
    // 0 for an id not counted yet.
    std::int32_t Get(std::int32_t treasureId) const;
    // The sum over every id, targets or not.
    std::int32_t GetTotal() const;
    // Every target id has reached its count (true for no targets).
    bool Enough(const TreasureCountMap& collectionTarget) const;
    // A copy of the counts.
    TreasureCountMap ExportData() const { return _counter; }

  private:
    TreasureCountMap _counter;
};

}  // namespace Velmora::scripts::GameLogic
