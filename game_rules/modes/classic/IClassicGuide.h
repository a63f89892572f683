#pragma once

#include "game_rules/game/BlockGroupOverBoardInfo.h"
#include "game_rules/ports/IBlockGroup.h"
#include "game_rules/ports/IUIBlockGroupSlot.h"
#include "game_rules/ports/PointerEventData.h"
#include "game_rules/ports/Vector2.h"
#include "game_rules/records/GameStateSerializableData.h"

#include <optional>
#include <vector>

namespace Velmora::scripts::GameLogic {

class BlockGameClassic;

// The Classic first-run tutorial as the Classic rules drive it (the screen's ClassicGuide).
// It picks the first three sets, restricts drops to its target cells, and takes its next step
// after each clear; it ends by destroying itself, after which it counts as absent.
class IClassicGuide {
  public:
    virtual ~IClassicGuide() = default;

    // Destroyed (by itself or by the game at shutdown): the game treats it as gone.
    virtual bool IsDestroyed() const = 0;
    virtual void Destroy() = 0;

    // For a player who has not begun it and has no saved game: a start snapshot holding the
    // tutorial's first board. Otherwise nothing.
    virtual void ProcessInitData(GameStateClassicSerializableData& data) = 0;
    // The template ids of the set for this generation count (0, 1, 2), or none; an id of 0 or
    // less marks an empty slot.
    virtual std::optional<std::vector<int>> GetBlockIds(int generateBlockCount) = 0;
    // Puts the next tutorial board on the game and saves it, or ends the tutorial.
    virtual void AfterLineClear(BlockGameClassic& game) = 0;
    // The slot is null when the pointer was over none.
    virtual void OnBlockSelect(IUIBlockGroupSlot* slot, Vector2 screenPos) = 0;
    virtual void OnDragEnd(const PointerEventData& eventData) = 0;
    virtual void OnBlockPlaced(IUIBlockGroupSlot& slot) = 0;
    // Whether the drop the checker tested is allowed at this tutorial step.
    virtual bool CanPlaceBlockGroup(IBlockGroup& blockGroup, BlockGroupOverBoardInfo& checker) = 0;
};

}  // namespace Velmora::scripts::GameLogic
