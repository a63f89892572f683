#pragma once

#include "game_rules/ports/IDragContainer.h"
#include "game_rules/ports/IUIBlockGroupSlot.h"
#include "game_rules/ports/IUIGame.h"

namespace Velmora::scripts::GameLogic {

// What the Classic rules and the Classic tutorial ask of the Classic game screen, beyond every
// game screen's calls.
class IUIGameClassic : public IUIGame {
  public:
    // Shows the score at once (the end of Init).
    virtual void UpdateScore(int score) = 0;
    // The score rose by scoreAdd to score; the display follows. The screen may set the game's
    // HasRecordBreak when its display first passes a positive BestScoreAtStart.
    virtual void AddScore(int scoreAdd, int score) = 0;
    // Ends the combo highlight of the score (a broken combo, every game over).
    virtual void StopScoreShine() = 0;
    // The slot view at 0, 1 or 2; null for any other index. For the tutorial.
    virtual IUIBlockGroupSlot* GetBlockGroupSlot(int index) = 0;
    // The board's container of a dragged group. For the tutorial's finger.
    virtual IDragContainer& DragContainer() = 0;
};

}  // namespace Velmora::scripts::GameLogic
