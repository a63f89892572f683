#pragma once

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class GameTreasureCollectTarget;
class TreasureCollectEffect;
class UIGameScoreTarget;
class UIGameTreasureCollect;

// The code-built templates of the goal widgets, shared by the game screen, its banner and the
// result popups.

// One treasure goal, 150 x 170: the icon, the count still needed on a plate, the tick; it
// pulses on "flash".
GameTreasureCollectTarget& BuildGameTreasureCollectTarget(engine::GameObject& root);
// A centred row of treasure goals built from the goal template.
UIGameTreasureCollect& BuildUIGameTreasureCollect(engine::GameObject& root);
// The icon of one treasure flight, 128 x 128, hidden until shown.
TreasureCollectEffect& BuildTreasureCollectEffect(engine::GameObject& root);
// The score goal: "Target" with the target, the score so far, and the bar between them.
UIGameScoreTarget& BuildUIGameScoreTarget(engine::GameObject& root);

}  // namespace Velmora::scripts::UI
