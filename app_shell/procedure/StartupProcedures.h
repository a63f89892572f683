#pragma once

#include "app_shell/procedure/StartupContext.h"
#include "framework/procedure/ProcedureManager.h"

namespace Velmora::scripts::Procedure {

// Adds the nine start-up steps to a machine that is not initialised yet; the machine is then
// initialised and started at ProcedureLaunch (StartStartup does both).
void AddStartupProcedures(GameFramework::ProcedureManager& procedures, StartupContext& context);
void StartStartup(GameFramework::ProcedureManager& procedures, StartupContext& context);

}  // namespace Velmora::scripts::Procedure
