/*
 * Registers the Classic game form and the popups that go with it on one UI manager, each through
 * its own static RegisterForm.
 */
#include "screens/classic/ClassicForms.h"

#include "screens/classic/UIGameClassic.h"
#include "screens/popup/UIGameOverClassic.h"
#include "screens/popup/UIGameRevival.h"
#include "screens/popup/UIMoreSettings.h"
#include "screens/popup/UIPopRate.h"
#include "screens/popup/UISettings.h"

#include <utility>

namespace Velmora::scripts::UI {

// Only the game form needs the services, so they are moved into it and not used again.
void RegisterClassicForms(GameFramework::UIManager& ui, GameScreenServices services) {
    UIGameClassic::RegisterForm(ui, std::move(services));
    UIGameOverClassic::RegisterForm(ui);
    UIGameOverClassicNewRecord::RegisterForm(ui);
    UIGameRevival::RegisterForm(ui);
    UIPopRate::RegisterForm(ui);
    UISettings::RegisterForm(ui);
    UIMoreSettings::RegisterForm(ui);
}

}  // namespace Velmora::scripts::UI
