#pragma once

#include "screens/game/GameScreenServices.h"

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class UIGameAdventure;

// The Adventure screen's view, built in code on the form's root: the goal widgets at the top,
// the board and slots, the banner over the board, the layers the goals and treasures fly in,
// and the back and replay buttons.
UIGameAdventure& BuildUIGameAdventure(engine::GameObject& root, const GameScreenServices& services);

}  // namespace Velmora::scripts::UI
