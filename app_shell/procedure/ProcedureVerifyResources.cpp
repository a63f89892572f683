/*
 * Runs the check of downloaded files and moves to the resource check once it completes. Enter
 * subscribes, starts the verification and sets the bar; the completion sets a flag, which Update
 * turns into the state change. Failed files are logged but do not alter the path.
 */
#include "app_shell/procedure/ProcedureVerifyResources.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/procedure/ProcedureCheckResources.h"
#include "app_shell/procedure/StartupTexts.h"
#include "engine/core/Log.h"
#include "framework/resource/update/ResourceUpdateEvents.h"
#include "framework/resource/update/ResourceUpdateManager.h"

namespace Velmora::scripts::Procedure {

void ProcedureVerifyResources::Enter(GameFramework::ProcedureManager&) {
    if (auto* bus = GameEntry::Event) {
        // Only the completion matters here; the events are for whoever wants the detail.
        tokens_[0] = bus->Subscribe<GameFramework::ResourceVerifyStartEventArgs>(
            this, "OnResourceVerifyStart",
            [](const void*, const GameFramework::ResourceVerifyStartEventArgs&) {});
        tokens_[1] = bus->Subscribe<GameFramework::ResourceVerifySuccessEventArgs>(
            this, "OnResourceVerifySuccess",
            [](const void*, const GameFramework::ResourceVerifySuccessEventArgs&) {});
        tokens_[2] = bus->Subscribe<GameFramework::ResourceVerifyFailureEventArgs>(
            this, "OnResourceVerifyFailure",
            [](const void*, const GameFramework::ResourceVerifyFailureEventArgs& args) {
                engine::Log::Info("ProcedureVerifyResources - {0}: {1}", args.Name, args.Reason);
            });
    }
    // Must be cleared before the verification starts: a completion that ran inside the call would
    // otherwise be wiped out and the step would never end.
    verifyResourcesComplete_ = false;
    if (auto* updates = Context().Updates) {
        // The result is ignored on purpose; success and failure both count as finished.
        updates->VerifyResources(Guarded([this](bool) { verifyResourcesComplete_ = true; }));
    } else {
        // With no update manager there is nothing to wait for, so the next Update moves on.
        verifyResourcesComplete_ = true;
    }
    Context().View.ShowStatus(StartupTexts::VerifyingResources);
    Context().View.SetProgress(0.25f);
}

void ProcedureVerifyResources::Update(GameFramework::ProcedureManager& owner) {
    if (verifyResourcesComplete_) owner.ChangeState<ProcedureCheckResources>();
}

void ProcedureVerifyResources::Leave(GameFramework::ProcedureManager&, bool) {
    // Releases the three subscriptions taken in Enter, so a later visit does not log each failure
    // twice.
    UnsubscribeAll(tokens_);
}

}  // namespace Velmora::scripts::Procedure
