#pragma once

#include "app_shell/procedure/StartupProcedure.h"

namespace Velmora::scripts::Procedure {

// The end of start-up: the loading screen goes, the theme's background and the adventure
// content are set up, and the first screen opens: home when Adventure is unlocked, otherwise a
// Classic game at once. A step that fails is logged and start-up ends there.
class ProcedureGameMain final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

    // Whether the first screen was asked for (false when its components are missing or failed).
    bool FirstScreenRequested() const { return firstScreenRequested_; }

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;

  private:
    bool firstScreenRequested_ = false;
};

}  // namespace Velmora::scripts::Procedure
