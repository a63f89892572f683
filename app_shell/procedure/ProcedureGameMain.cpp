/*
 * Does all its work once, in Enter: it takes down the loading screen, prepares theme and
 * adventure, then opens the home screen or a Classic game. Missing components are passed over or
 * end the step with a log line, and firstScreenRequested_ tells whether the end was reached.
 */
#include "app_shell/procedure/ProcedureGameMain.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/core/Log.h"

#include <exception>

namespace Velmora::scripts::Procedure {

void ProcedureGameMain::Enter(GameFramework::ProcedureManager&) {
    // Raised again only in the last line of the try block, so an early return or an exception
    // leaves it false.
    firstScreenRequested_ = false;
    try {
        Context().View.HideLoading();
        if (GameEntry::ThemeManager != nullptr) GameEntry::ThemeManager->LoadThemeBg();
        // The tables are loaded by now: the adventure service takes its summary table.
        if (GameEntry::Adventure != nullptr) GameEntry::Adventure->InitAdventure();
        if (GameEntry::Account == nullptr) {
            engine::Log::Warning(
                "ProcedureGameMain - No player data in this build; no first "
                "screen.");
            return;
        }
        // Decides the first screen, so the player data has to be there; without it Enter has
        // already returned.
        const bool adventureUnlocked = GameEntry::Account->IsAdventureUnlocked();
        auto* ui = GameEntry::UIManager;
        if (ui == nullptr) {
            engine::Log::Warning(
                "ProcedureGameMain - No screen manager in this build; the {0} "
                "screen is not opened.",
                adventureUnlocked ? "home" : "Classic game");
            return;
        }
        // Without a home screen in this build, the game itself is the first screen.
        if (adventureUnlocked && ui->CanOpenUIForm(Constant::UIFormType::UIGameMode)) {
            const int serialId = ui->OpenUIForm(Constant::UIFormType::UIGameMode);
            // A negative serial means that no form was opened; there is no fall back to the
            // Classic game in this case.
            if (serialId < 0) {
                engine::Log::Error("ProcedureGameMain - The home screen did not open ({0}).",
                                   serialId);
                return;
            }
        } else {
            ui->StartClassicGame();
        }
        firstScreenRequested_ = true;
    } catch (const std::exception& e) {
        // The loading screen is already gone by the time a later step throws; the error is logged
        // and no other state follows.
        engine::Log::Error("ProcedureGameMain - {0}", e.what());
    }
}

}  // namespace Velmora::scripts::Procedure
