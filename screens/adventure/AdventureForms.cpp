/*
 * Passes the UI manager to the screen and popup classes in turn so that they register their own
 * forms; the services go to the game screen alone, moved rather than copied.
 */
#include "screens/adventure/AdventureForms.h"

#include "screens/adventure/UIAdventure.h"
#include "screens/adventure/UIGameAdventure.h"
#include "screens/popup/UIAdventureGameLose.h"
#include "screens/popup/UIAdventureGameWin.h"

#include <utility>

namespace Velmora::scripts::UI {

void RegisterAdventureForms(GameFramework::UIManager& ui, GameScreenServices services) {
    UIAdventure::RegisterForm(ui);
    UIGameAdventure::RegisterForm(ui, std::move(services));
    UIAdventureGameWin::RegisterForms(ui);
    UIAdventureGameLose::RegisterForms(ui);
}

}  // namespace Velmora::scripts::UI
