/*
 * Fills the procedure machine with the start-up steps and sets it running. The steps are all
 * handed the same StartupContext, which the StartupProcedure base keeps by reference, so the
 * context has to outlive them.
 */
#include "app_shell/procedure/StartupProcedures.h"

#include "app_shell/procedure/ProcedureCheckResources.h"
#include "app_shell/procedure/ProcedureCheckVersion.h"
#include "app_shell/procedure/ProcedureGameMain.h"
#include "app_shell/procedure/ProcedureInitResources.h"
#include "app_shell/procedure/ProcedureLaunch.h"
#include "app_shell/procedure/ProcedurePreload.h"
#include "app_shell/procedure/ProcedureUpdateResources.h"
#include "app_shell/procedure/ProcedureUpdateVersion.h"
#include "app_shell/procedure/ProcedureVerifyResources.h"

namespace Velmora::scripts::Procedure {

void AddStartupProcedures(GameFramework::ProcedureManager& procedures, StartupContext& context) {
    // The order of these lines does not choose the first step; StartStartup names ProcedureLaunch
    // for that.
    procedures.AddProcedure<ProcedureLaunch>(context);
    procedures.AddProcedure<ProcedureCheckVersion>(context);
    procedures.AddProcedure<ProcedureUpdateVersion>(context);
    procedures.AddProcedure<ProcedureVerifyResources>(context);
    procedures.AddProcedure<ProcedureCheckResources>(context);
    procedures.AddProcedure<ProcedureUpdateResources>(context);
    procedures.AddProcedure<ProcedureInitResources>(context);
    procedures.AddProcedure<ProcedurePreload>(context);
    procedures.AddProcedure<ProcedureGameMain>(context);
}

// The three calls keep their order: a step has to be added before Initialize, and Start needs an
// initialised machine that already holds ProcedureLaunch.
void StartStartup(GameFramework::ProcedureManager& procedures, StartupContext& context) {
    AddStartupProcedures(procedures, context);
    procedures.Initialize();
    procedures.Start<ProcedureLaunch>();
}

}  // namespace Velmora::scripts::Procedure
