#pragma once

#include "app_shell/procedure/StartupProcedure.h"
#include "framework/events/EventBus.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::scripts::Procedure {

// Fetches the stale files, the bar moving with the bytes that arrived. Over a carrier data
// network it asks first; a failed update offers a retry or going on with the resources at hand.
class ProcedureUpdateResources final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

    struct UpdateLengthData {
        std::string Name;
        int Length = 0;
    };

    // What the refresh shows, for tests and the problem text.
    int UpdateSuccessCount() const { return updateSuccessCount_; }
    const std::vector<UpdateLengthData>& UpdateLengthList() const { return updateLengthData_; }

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;
    void Leave(GameFramework::ProcedureManager& owner, bool isShutdown) override;

  private:
    void StartUpdateResources();
    void OnUpdateFinished(bool success);
    UpdateLengthData* Find(const std::string& name);
    void RefreshProgress();

    bool updateResourcesComplete_ = false;
    int updateCount_ = 0;
    std::int64_t updateTotalCompressedLength_ = 0;
    int updateSuccessCount_ = 0;
    std::vector<UpdateLengthData> updateLengthData_;
    // The last file that failed and why, for the panel.
    std::string lastFailure_;
    std::array<GameFramework::SubscriptionToken, 4> tokens_{};
};

// "{0} Bytes" below 1024, then "{0:F2} KB", "MB"... by powers of 1024.
std::string GetByteLengthString(std::int64_t byteLength);

}  // namespace Velmora::scripts::Procedure
