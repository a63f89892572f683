#pragma once

#include "app_shell/account/AccountComponent.h"
#include "block_generation/policy/IClassicPlayerData.h"

#include <cstdint>

namespace Velmora::scripts::FrameworkComponents {

// The player's stored values as the Classic policies read them, straight from the account at
// every read, so a policy sees what the account holds when it asks.
class AccountClassicPlayerData final : public BlockGenerate::IClassicPlayerData {
  public:
    // Borrows the account, which outlives every generator.
    explicit AccountClassicPlayerData(const AccountComponent& account) : account_(account) {}

    std::int32_t PlayClassicGameCount() const override { return account_.PlayClassicGameCount(); }
    std::int32_t GetBestScore() const override { return account_.GetBestScore(); }
    std::int32_t LowGradeCount() const override { return account_.LowGradeCount(); }
    std::int32_t LowGradeScore() const override { return account_.LowGradeScore(); }

  private:
    const AccountComponent& account_;
};

}  // namespace Velmora::scripts::FrameworkComponents
