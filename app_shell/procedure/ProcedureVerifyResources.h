#pragma once

#include "app_shell/procedure/StartupProcedure.h"
#include "framework/events/EventBus.h"

#include <array>

namespace Velmora::scripts::Procedure {

// Compares the player's downloaded files with the local version list; whatever it finds, the
// resource check follows.
class ProcedureVerifyResources final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;
    void Leave(GameFramework::ProcedureManager& owner, bool isShutdown) override;

  private:
    bool verifyResourcesComplete_ = false;
    std::array<GameFramework::SubscriptionToken, 3> tokens_{};
};

}  // namespace Velmora::scripts::Procedure
