/*
 * Enter starts the updater's resource check, whose callback stores the result in members; Update
 * waits for the flag, then moves either to the download step, with file count and compressed size
 * as procedure data, or straight to the preload.
 */
#include "app_shell/procedure/ProcedureCheckResources.h"

#include "app_shell/procedure/ProcedurePreload.h"
#include "app_shell/procedure/ProcedureUpdateResources.h"
#include "framework/resource/update/ResourceUpdateManager.h"

namespace Velmora::scripts::Procedure {

void ProcedureCheckResources::Enter(GameFramework::ProcedureManager&) {
    // Cleared before the request: if the callback ran inside CheckResources, a later reset would
    // wipe its answer.
    checkResourcesComplete_ = false;
    needUpdateResources_ = false;
    updateResourceCount_ = 0;
    updateResourceTotalCompressedLength_ = 0;
    if (auto* updates = Context().Updates) {
        updates->CheckResources(Guarded([this](const GameFramework::ResourceCheckResult& result) {
            checkResourcesComplete_ = true;
            needUpdateResources_ = result.UpdateCount > 0;
            updateResourceCount_ = result.UpdateCount;
            updateResourceTotalCompressedLength_ = result.UpdateTotalCompressedLength;
        }));
    } else {
        // Nothing to wait for without an updater; needUpdateResources_ is still false, so the next
        // Update goes to the preload.
        checkResourcesComplete_ = true;
    }
    Context().View.SetProgress(0.3f);
}

void ProcedureCheckResources::Update(GameFramework::ProcedureManager& owner) {
    if (!checkResourcesComplete_) return;
    if (needUpdateResources_) {
        // Stored before the change of state, so the values are there when the next step is
        // entered.
        owner.SetData(kUpdateResourceCount, updateResourceCount_);
        owner.SetData(kUpdateResourceTotalCompressedLength, updateResourceTotalCompressedLength_);
        owner.ChangeState<ProcedureUpdateResources>();
    } else {
        owner.ChangeState<ProcedurePreload>();
    }
}

}  // namespace Velmora::scripts::Procedure
