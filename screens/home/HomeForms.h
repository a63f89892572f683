#pragma once

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The home screen and the theme picker it opens.
void RegisterHomeForms(GameFramework::UIManager& ui);

}  // namespace Velmora::scripts::UI
