#pragma once

#include "engine/async/Task.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/ports/IBlockLineClear.h"
#include "game_rules/ports/PraiseType.h"
#include "game_rules/ports/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velmora::scripts::GameLogic {

// What a game asks of its screen (implemented by the game screens' base).
class IUIGame {
  public:
    virtual ~IUIGame() = default;

    // Rebuilds the three slot views from the game's BlockGroupDataArray (entry i in slot i,
    // an empty entry leaves the slot empty), then refreshes which groups can be placed.
    virtual void RefreshBlockGroups() = 0;
    // Present the loss or the win; return at once.
    virtual void ShowGameOver() = 0;
    virtual void ShowGameWin() = 0;
    // Offers the revival; on a watched video counts it and calls the game's Revival(),
    // otherwise presents the loss itself. Returns at once.
    virtual void ShowRevivalCountDown() = 0;
    // Takes the mode's snapshot at once and stores it.
    virtual void SaveGame() = 0;
    // Reveals the groups of the three slots.
    virtual void ShowBlocks() = 0;
    // The clear presentation of one clearing turn. `cells` are the cells of the placement that
    // completed the lines.
    virtual std::unique_ptr<GameEffect::IBlockLineClear> CreateClearLineEffect(
        std::vector<int> rowIndexes, std::vector<int> colIndexes, std::vector<Vector2Int> cells,
        int scoreAdd, int comboCount) = 0;
    virtual void ShowNoSpaceLeftTips() = 0;
    // Rewarded videos watched for revivals since the screen was opened.
    virtual std::int32_t WatchVideoCount() const = 0;
    virtual void Shake(int strength) = 0;
    // A praise text at a position of the score-pop container; completes when shown.
    virtual engine::Task<void> ShowPraiseText(PraiseType praiseType, Vector2 position) = 0;
    // Marks each slot's group placeable or not, through the game's CanPlaceBlock.
    virtual void RefreshBlocksPlaceable() = 0;
};

}  // namespace Velmora::scripts::GameLogic
