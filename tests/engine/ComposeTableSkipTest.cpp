/*
 * Checks that an environment variable names an empty table while a guard object lives and
 * afterwards has the state it had before, set or unset.
 */
#include "engine/platform/ComposeTableSkip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::ComposeTableSkip;

// Keeps unset apart from set but empty, and copies the text because a later setenv or unsetenv may
// invalidate the pointer from getenv.
std::optional<std::string> Variable() {
    const char* value = std::getenv(ComposeTableSkip::kVariable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

class ComposeTableSkipTest : public ::testing::TestWithParam<std::optional<std::string>> {
  protected:
    // Saves the process's real value before the test body changes it; the destructor puts it back
    // so that later tests see the environment unchanged.
    ComposeTableSkipTest() : before_(Variable()) {}
    ~ComposeTableSkipTest() override {
        if (before_)
            setenv(ComposeTableSkip::kVariable, before_->c_str(), 1);
        else
            unsetenv(ComposeTableSkip::kVariable);
    }
    std::optional<std::string> before_;
};

TEST_P(ComposeTableSkipTest, NamesAnEmptyTableWhileItLivesAndLeavesThePlayersOwnAfter) {
    if (GetParam())
        setenv(ComposeTableSkip::kVariable, GetParam()->c_str(), 1);
    else
        unsetenv(ComposeTableSkip::kVariable);
    {
        ComposeTableSkip skip;
        EXPECT_EQ(Variable(), std::optional<std::string>("/dev/null"));
    }
    EXPECT_EQ(Variable(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Before, ComposeTableSkipTest,
                         ::testing::Values(std::nullopt,
                                           std::optional<std::string>("/home/p/.XCompose")),
                         [](const auto& info) { return info.param ? "PlayersOwn" : "Unset"; });

}  // namespace
