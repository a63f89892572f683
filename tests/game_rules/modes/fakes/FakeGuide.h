#pragma once

#include "game_rules/fakes/CallLog.h"
#include "game_rules/modes/classic/BlockGameClassic.h"
#include "game_rules/modes/classic/IClassicGuide.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace game_test {

using namespace Velmora::scripts::GameLogic;

// The tutorial as the tests script it: its sets by generation count, a start board for a
// player without a saved game, the cells a drop must cover, and the board it puts on the game
// after a clear. Every call is logged.
class FakeGuide final : public IClassicGuide {
  public:
    explicit FakeGuide(CallLog& log) : log_(&log) {}

    bool IsDestroyed() const override { return destroyed; }
    void Destroy() override;
    void ProcessInitData(GameStateClassicSerializableData& data) override;
    std::optional<std::vector<int>> GetBlockIds(int generateBlockCount) override;
    void AfterLineClear(BlockGameClassic& game) override;
    void OnBlockSelect(IUIBlockGroupSlot* slot, Vector2 screenPos) override;
    void OnDragEnd(const PointerEventData& eventData) override;
    void OnBlockPlaced(IUIBlockGroupSlot& slot) override;
    bool CanPlaceBlockGroup(IBlockGroup& blockGroup, BlockGroupOverBoardInfo& checker) override;

    std::map<int, std::vector<int>> blockIds;
    std::shared_ptr<const BlockDataMapExtra> startBoard;
    std::vector<Vector2Int> targetCells;
    std::shared_ptr<const BlockDataMapExtra> nextBoard;
    // The tutorial is over after this many after-clear steps.
    int stepsBeforeEnd = 3;

    bool destroyed = false;
    int afterLineClears = 0;
    std::vector<int> requestedCounts;
    int destroys = 0;

  private:
    CallLog* log_;
};

}  // namespace game_test
