/*
 * Starts the resource manager's initialisation on entry and moves to the preload once its callback
 * has raised the flag.
 */
#include "app_shell/procedure/ProcedureInitResources.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/procedure/ProcedurePreload.h"
#include "engine/core/Log.h"
#include "framework/resource/ResourceManager.h"

namespace Velmora::scripts::Procedure {

void ProcedureInitResources::Enter(GameFramework::ProcedureManager&) {
    initResourcesComplete_ = false;
    if (GameEntry::Resource == nullptr) {
        engine::Log::Warning("ProcedureInitResources - No resource manager; skipped.");
        // No callback will come without a manager, so the flag is raised by hand and the next
        // Update goes on to the preload.
        initResourcesComplete_ = true;
        return;
    }
    GameEntry::Resource->InitResources(Guarded([this] { initResourcesComplete_ = true; }));
}

void ProcedureInitResources::Update(GameFramework::ProcedureManager& owner) {
    if (initResourcesComplete_) owner.ChangeState<ProcedurePreload>();
}

}  // namespace Velmora::scripts::Procedure
