#pragma once

#include "screens/game/GameScreenServices.h"

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class UIGameClassic;

// The Classic screen's view, built in code on the form's root: the theme's game background,
// the shaking content (score, best, board, slots), the feedback layers and the top bar.
UIGameClassic& BuildUIGameClassic(engine::GameObject& root, const GameScreenServices& services);

}  // namespace Velmora::scripts::UI
