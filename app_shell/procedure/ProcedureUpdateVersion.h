#pragma once

#include "app_shell/procedure/StartupProcedure.h"
#include "framework/resource/update/ResourceUpdateManager.h"

#include <optional>

namespace Velmora::scripts::Procedure {

// Brings the local version list up to the server's: fetched from the update prefix and held to
// the length and hashes the version record announced. A list that cannot be fetched or is
// refused (a wrong hash, a file name that would leave the player's folder) shows a problem:
// retry, or go on with the resources at hand.
class ProcedureUpdateVersion final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;

  private:
    void StartUpdate();
    void OnFailure(const std::string& error);

    bool updateVersionComplete_ = false;
    std::optional<GameFramework::VersionListValues> values_;
};

}  // namespace Velmora::scripts::Procedure
