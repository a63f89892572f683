/*
 * Checks the component that ties application pause, quit, restart, game speed and frame rate to a
 * frame loop and a settings store. The fixture wires it to a hand-driven loop and a store on a
 * temporary file. Hooks write into a shared list, which shows both their order and how often they
 * ran.
 */
#include "framework/base/BaseComponent.h"

#include "engine/core/Log.h"
#include "framework/settings/SettingsStore.h"
#include "support/ManualFrameLoop.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using GameFramework::BaseComponent;
using GameFramework::SettingsStore;

class BaseComponentTest : public ::testing::Test {
  protected:
    BaseComponentTest() : temp_("base-component"), setting_(temp_.Path() / "settings.json") {}

    // What a fresh store reads from disk now: whether a change reached the file.
    int StoredValue() const {
        // A new store sees only what is in the file, not unsaved values in setting_. The result is
        // -1 while the key is not there.
        return SettingsStore(temp_.Path() / "settings.json").GetInt("k", -1);
    }

    // Declaration order matters: setting_ needs the folder's path, and base_ holds pointers to the
    // loop and the store, so it must be built after them and destroyed before them.
    testsupport::ScopedTempDir temp_;
    test_support::ManualFrameLoop frames_;
    SettingsStore setting_;
    BaseComponent base_{&frames_.loop, &setting_};
    std::vector<std::string> heard_;
};

TEST_F(BaseComponentTest, PauseSavesTheStoreBeforeItsHooksAndOnlyOnceInARow) {
    // The hook reads the file while it runs, so "pause:7" proves the save came first. A save after
    // the hooks would give "pause:-1".
    auto pause =
        base_.AddPauseHook([this] { heard_.push_back("pause:" + std::to_string(StoredValue())); });
    auto resume = base_.AddResumeHook([this] { heard_.push_back("resume"); });
    setting_.SetInt("k", 7);
    base_.OnApplicationPause(true);
    base_.OnApplicationPause(true);
    base_.OnApplicationPause(false);
    base_.OnApplicationPause(false);
    EXPECT_EQ(heard_, (std::vector<std::string>{"pause:7", "resume"}));
    EXPECT_FALSE(setting_.HasUnsavedChanges());
}

TEST_F(BaseComponentTest, QuitSavesRunsItsHooksOnceAndAsksTheLoopToEnd) {
    auto quit = base_.AddQuitHook([this] { heard_.push_back("quit"); });
    setting_.SetInt("k", 3);
    EXPECT_FALSE(base_.QuitRequested());
    base_.Quit();
    // The second call must not run the hooks again.
    base_.Quit();
    EXPECT_TRUE(base_.QuitRequested());
    EXPECT_EQ(heard_, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(StoredValue(), 3);
}

TEST_F(BaseComponentTest, GameSpeedDrivesTheLoopsTimeScaleAndPauseComesBackToIt) {
    EXPECT_TRUE(base_.SetGameSpeed(2.0));
    EXPECT_DOUBLE_EQ(frames_.loop.GetTime().TimeScale(), 2.0);
    base_.PauseGame();
    EXPECT_TRUE(base_.IsGamePaused());
    EXPECT_DOUBLE_EQ(frames_.loop.GetTime().TimeScale(), 0.0);
    base_.ResumeGame();
    // Pausing sets the loop's scale to 0 but must not lose the chosen speed of 2.
    EXPECT_DOUBLE_EQ(base_.GameSpeed(), 2.0);
    base_.ResetNormalGameSpeed();
    EXPECT_DOUBLE_EQ(frames_.loop.GetTime().TimeScale(), 1.0);
}

TEST_F(BaseComponentTest, UnusableSpeedsAreRefusedAndKeepTheLastGoodOne) {
    engine::ScopedLogCapture log;
    for (double bad :
         {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(base_.SetGameSpeed(bad)) << bad;
    // No speed was set before, so the last good one is the starting value 1.
    EXPECT_DOUBLE_EQ(base_.GameSpeed(), 1.0);
    EXPECT_TRUE(log.Contains("Game speed"));
}

TEST_F(BaseComponentTest, FrameRateIsClampedIntoItsRange) {
    // Pairs of requested and kept rate: values below 1 become 1, and 1000 becomes 240.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {-5, 1}, {30, 30}, {1000, 240}};
    for (const auto& [asked, kept] : cases) {
        base_.SetFrameRate(asked);
        EXPECT_EQ(base_.FrameRate(), kept) << asked;
    }
}

TEST_F(BaseComponentTest, RestartIsARequestTheApplicationClears) {
    EXPECT_FALSE(base_.RestartRequested());
    base_.Restart();
    EXPECT_TRUE(base_.RestartRequested());
    base_.ClearRestartRequest();
    EXPECT_FALSE(base_.RestartRequested());
}

// Both pointers may be null: speed, pause and quit still work, and the quit request is kept by the
// component itself.
TEST(BaseComponentAlone, WorksWithoutLoopOrStore) {
    BaseComponent base(nullptr, nullptr);
    EXPECT_TRUE(base.SetGameSpeed(0.5));
    base.OnApplicationPause(true);
    base.Quit();
    EXPECT_TRUE(base.QuitRequested());
}

}  // namespace
