/*
 * Opens the level editor in place of the home or Classic screen whenever one of them is up and the
 * editor is neither open nor loading, so Step can run repeatedly.
 */
#include "screens/editor/EditorSession.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "framework/ui/UIManager.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/editor/UILevelEditor.h"
#include "screens/home/UIGameMode.h"

namespace Velmora::GameEditor::scripts {

using Velmora::scripts::GameEntry;

void EditorSession::Step() {
    GameFramework::UIManager* ui = GameEntry::UI;
    if (ui == nullptr || !ui->HasUIFormFactory(UILevelEditor::AssetName)) return;
    if (ui->HasUIForm(UILevelEditor::AssetName) || ui->IsLoadingUIForm(UILevelEditor::AssetName))
        return;
    const bool home = ui->HasUIForm(Velmora::scripts::UI::UIGameMode::AssetName) ||
                      ui->HasUIForm(Velmora::scripts::UI::UIGameClassic::AssetName);
    if (!home) return;
    // Closing comes first, since it takes down every loaded form and would otherwise include the
    // editor.
    ui->CloseAllLoadedUIForms();
    ui->OpenUIForm(UILevelEditor::AssetName,
                   Velmora::scripts::FrameworkComponents::UIManagerComponent::kDefaultGroup);
}

}  // namespace Velmora::GameEditor::scripts
