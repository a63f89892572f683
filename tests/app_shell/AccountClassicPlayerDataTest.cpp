/*
 * Checks that AccountClassicPlayerData, built once over an account, passes on the account's play
 * count, best score and low-grade values, including those written after it was built.
 */
#include "app_shell/account/AccountClassicPlayerData.h"
#include "tests/app_shell/AccountHarness.h"

#include <gtest/gtest.h>

namespace {

using Velmora::scripts::FrameworkComponents::AccountClassicPlayerData;

TEST(AccountClassicPlayerData, PoliciesReadTheAccountsCurrentValues) {
    appshelltest::AccountHarness harness;
    auto& account = harness.Account();
    const AccountClassicPlayerData player(account);
    account.SetPlayClassicGameCount(4);
    account.SetBestScore(1870);
    account.SetLowGradeCount(2);
    account.SetLowGradeScore(640);
    EXPECT_EQ(player.PlayClassicGameCount(), 4);
    EXPECT_EQ(player.GetBestScore(), 1870);
    EXPECT_EQ(player.LowGradeCount(), 2);
    EXPECT_EQ(player.LowGradeScore(), 640);

    // The new best is higher than 1870 because the account ignores a lower one, which would leave
    // nothing to tell apart.
    account.SetPlayClassicGameCount(5);
    account.SetBestScore(2500);
    EXPECT_EQ(player.PlayClassicGameCount(), 5) << "read at every call, never cached";
    EXPECT_EQ(player.GetBestScore(), 2500);
}

}  // namespace
