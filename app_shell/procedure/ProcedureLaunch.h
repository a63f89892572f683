#pragma once

#include "app_shell/procedure/StartupProcedure.h"

namespace Velmora::scripts::Procedure {

// The first step: fills the entry object and starts the game's components, shows the loading
// screen, and picks the road: editor resources straight to the preload, packaged resources
// through their initialisation, updatable ones through the version check.
class ProcedureLaunch final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;
    void Leave(GameFramework::ProcedureManager& owner, bool isShutdown) override;
};

}  // namespace Velmora::scripts::Procedure
