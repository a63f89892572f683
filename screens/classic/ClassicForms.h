#pragma once

#include "screens/game/GameScreenServices.h"

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// Registers the view factories of the Classic screen and its two result popups on the UI
// manager, under the asset names the Form table gives them.
void RegisterClassicForms(GameFramework::UIManager& ui, GameScreenServices services);

}  // namespace Velmora::scripts::UI
