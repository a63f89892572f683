/*
 * Registers UIGameMode together with UIThemeSettings, because the first opens the second from its
 * theme button.
 */
#include "screens/home/HomeForms.h"

#include "screens/home/UIGameMode.h"
#include "screens/theme/UIThemeSettings.h"

namespace Velmora::scripts::UI {

void RegisterHomeForms(GameFramework::UIManager& ui) {
    UIGameMode::RegisterForm(ui);
    UIThemeSettings::RegisterForm(ui);
}

}  // namespace Velmora::scripts::UI
