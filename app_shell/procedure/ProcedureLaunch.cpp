#include "app_shell/procedure/ProcedureLaunch.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/framework_ext/AwaitableExtensions.h"
#include "app_shell/localization/RuntimeLocalizationComponent.h"
#include "app_shell/procedure/ProcedureCheckVersion.h"
#include "app_shell/procedure/ProcedureInitResources.h"
#include "app_shell/procedure/ProcedurePreload.h"
#include "app_shell/procedure/StartupTexts.h"
#include "app_shell/theme/ThemeComponent.h"
#include "engine/core/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/resource/ResourceManager.h"

#include <exception>

namespace Velmora::scripts::Procedure {

void ProcedureLaunch::Enter(GameFramework::ProcedureManager&) {
    // A component that fails to start is logged by the entry object; start-up goes on with
    // the others either way.
    try {
        const auto notStarted = GameEntry::Init(Context().Registry);
        if (!notStarted.empty())
            engine::Log::Info("ProcedureLaunch - {0} component(s) not started.", notStarted.size());
    } catch (const std::exception& e) {
        engine::Log::Error("ProcedureLaunch - GameEntry.Init failed: {0}", e.what());
    }
    // The awaitable forms of the framework's requests hear their results from here on; the
    // bus is the entry object's, so this follows its filling.
    if (GameEntry::Event != nullptr)
        REDivu::GFExtend::AwaitableExtensions::SubscribeEvent(*GameEntry::Event);
    try {
        Context().View.ShowStatus(StartupTexts::Loading);
    } catch (const std::exception& e) {
        engine::Log::Error("ProcedureLaunch - The loading screen failed: {0}", e.what());
    }
    if (GameEntry::ThemeManager != nullptr) GameEntry::ThemeManager->LoadThemeIdSaved();
    // The game's texts are English; a language the player chose and whose dictionary was
    // read stays theirs.
    if (auto* localization = GameEntry::RuntimeLocalization;
        localization != nullptr &&
        localization->CustomLanguage() == REDivu::GFExtend::Language::Unspecified)
        localization->SetLanguage(REDivu::GFExtend::Language::English);
}

void ProcedureLaunch::Update(GameFramework::ProcedureManager& owner) {
    if (GameEntry::Base != nullptr && GameEntry::Base->EditorResourceMode()) {
        owner.ChangeState<ProcedurePreload>();
        return;
    }
    const auto mode = GameEntry::Resource != nullptr ? GameEntry::Resource->Mode()
                                                     : GameFramework::ResourceMode::Package;
    if (mode == GameFramework::ResourceMode::Package) {
        owner.ChangeState<ProcedureInitResources>();
        return;
    }
    if (Context().Updates == nullptr) {
        engine::Log::Warning(
            "ProcedureLaunch - Updatable resources without an update manager; using the "
            "resources at hand.");
        owner.ChangeState<ProcedurePreload>();
        return;
    }
    owner.ChangeState<ProcedureCheckVersion>();
}

void ProcedureLaunch::Leave(GameFramework::ProcedureManager&, bool isShutdown) {
    if (!isShutdown) Context().View.SetProgress(0.1f);
}

}  // namespace Velmora::scripts::Procedure
