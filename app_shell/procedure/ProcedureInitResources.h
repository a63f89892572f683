#pragma once

#include "app_shell/procedure/StartupProcedure.h"

namespace Velmora::scripts::Procedure {

// Resources packaged with the app: no version request, only their initialisation.
class ProcedureInitResources final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;

  private:
    bool initResourcesComplete_ = false;
};

}  // namespace Velmora::scripts::Procedure
