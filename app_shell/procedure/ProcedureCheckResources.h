#pragma once

#include "app_shell/procedure/StartupProcedure.h"

#include <cstdint>

namespace Velmora::scripts::Procedure {

// Counts the files the update has to fetch; with none, start-up goes to the preload.
class ProcedureCheckResources final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

    static constexpr const char* kUpdateResourceCount = "UpdateResourceCount";
    static constexpr const char* kUpdateResourceTotalCompressedLength =
        "UpdateResourceTotalCompressedLength";

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;

  private:
    bool checkResourcesComplete_ = false;
    bool needUpdateResources_ = false;
    std::int32_t updateResourceCount_ = 0;
    std::int64_t updateResourceTotalCompressedLength_ = 0;
};

}  // namespace Velmora::scripts::Procedure
