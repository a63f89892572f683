/*
 * Opens the debug panel at most once: each Step checks that the services, the debug switch and the
 * form factory are there and some form is loaded, and otherwise returns, so it can be called
 * repeatedly.
 */
#include "screens/debug/DebugSession.h"

#include "ad_sdk/glue/ZQComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "framework/ui/UIManager.h"
#include "screens/debug/UIDebugPanel.h"

namespace Velmora::scripts::UI {

void DebugSession::Step() {
    GameFramework::UIManager* ui = GameEntry::UI;
    if (ui == nullptr || GameEntry::Zq == nullptr || !GameEntry::Zq->DebugEnabled()) return;
    if (!ui->HasUIFormFactory(UIDebugPanel::AssetName)) return;
    // A form still loading counts as present; otherwise steps during the load would each request
    // another panel.
    if (ui->HasUIForm(UIDebugPanel::AssetName) || ui->IsLoadingUIForm(UIDebugPanel::AssetName))
        return;
    // Over the first screen, not over the loading screen.
    const auto forms = ui->GetAllLoadedUIForms();
    if (forms.empty()) return;
    ui->OpenUIForm(UIDebugPanel::AssetName, FrameworkComponents::UIManagerComponent::kToastGroup);
}

}  // namespace Velmora::scripts::UI
