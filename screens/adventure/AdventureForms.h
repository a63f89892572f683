#pragma once

#include "screens/game/GameScreenServices.h"

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// Registers the view factories of the Adventure screen and its four result popups on the UI
// manager, under the asset names the Form table gives them.
void RegisterAdventureForms(GameFramework::UIManager& ui, GameScreenServices services);

}  // namespace Velmora::scripts::UI
