/*
 * Tests the start-up of the registered game components. Each test fills a registry with components
 * whose start-up calls write their names into a shared recorder, runs GameEntry::Init, and checks
 * both the recorded names and the names that Init returns as not started. GameEntry keeps its
 * component pointers in static members, so each test ends by resetting them.
 */
#include "app_shell/entry/GameEntry.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using GameFramework::ComponentRegistry;
using Velmora::scripts::GameEntry;

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
std::size_t CountLines(const engine::ScopedLogCapture& log, std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& line : log.Lines())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

struct Recorder {
    std::vector<std::string> calls;
};

class GameEntryTest : public ::testing::Test {
  protected:
    void TearDown() override { GameEntry::Reset(); }

    // Registers a component under each name with a start-up call that records its name.
    void AddAll(const std::vector<std::string>& names) {
        for (const auto& name : names)
            registry_.Add(name, recorder_, [this, name] { recorder_.calls.push_back(name); });
    }

    ComponentRegistry registry_;
    Recorder recorder_;
};

// This order differs from the order in which the components are expected to start, so the start
// order can only come from Init.
const std::vector<std::string> kAll = {GameEntry::kUIManager,    GameEntry::kBuiltin,
                                       GameEntry::kThemeManager, GameEntry::kGameItemPool,
                                       GameEntry::kAdventure,    GameEntry::kAd,
                                       GameEntry::kAccount,      GameEntry::kEntityManager,
                                       GameEntry::kSoundManager, GameEntry::kZq};

TEST_F(GameEntryTest, StartsEightComponentsInStartUpOrderAndNeverTheLoadingScreenOrTheme) {
    AddAll(kAll);
    const auto notStarted = GameEntry::Init(registry_);
    EXPECT_TRUE(notStarted.empty());
    const std::vector<std::string> expected = {GameEntry::kAccount,      GameEntry::kUIManager,
                                               GameEntry::kGameItemPool, GameEntry::kAdventure,
                                               GameEntry::kAd,           GameEntry::kEntityManager,
                                               GameEntry::kSoundManager, GameEntry::kZq};
    EXPECT_EQ(recorder_.calls, expected);
    // These two get no start-up call but must still be reachable, so their pointers are set.
    EXPECT_NE(GameEntry::Builtin, nullptr);
    EXPECT_NE(GameEntry::ThemeManager, nullptr);
}

TEST_F(GameEntryTest, AMissingComponentIsReportedAndTheLaterOnesStillStart) {
    std::vector<std::string> withoutAd;
    for (const auto& name : kAll)
        if (name != GameEntry::kAd) withoutAd.push_back(name);
    AddAll(withoutAd);
    engine::ScopedLogCapture log;
    const auto notStarted = GameEntry::Init(registry_);
    EXPECT_EQ(notStarted, std::vector<std::string>{GameEntry::kAd});
    EXPECT_EQ(GameEntry::Ad, nullptr);
    // Nine components are registered and two of them get no start-up call, which leaves seven.
    // This is checked before Init runs a second time.
    ASSERT_EQ(recorder_.calls.size(), 7u);
    EXPECT_EQ(recorder_.calls.back(), GameEntry::kZq);
    // A restart of the procedure machine does not report it again.
    GameEntry::Init(registry_);
    // Counted over both Init runs, so 1 means that the second stayed silent.
    EXPECT_EQ(CountLines(log, "AdComponent is not part of this build"), 1u);
}

// The adventure service never fails its start-up (a missing cache or server only leaves its
// package not ready), so the example of a failing call is the sound component's.
TEST_F(GameEntryTest, AFailingStartUpCallIsLoggedAndTheOthersGoOn) {
    AddAll(kAll);
    // Adding the name again replaces the recording call from AddAll, which is why seven calls are
    // recorded below and not eight.
    registry_.Add(GameEntry::kSoundManager, recorder_,
                  [] { throw std::runtime_error("no sound device"); });
    engine::ScopedLogCapture log;
    const auto notStarted = GameEntry::Init(registry_);
    EXPECT_EQ(notStarted, std::vector<std::string>{GameEntry::kSoundManager});
    EXPECT_EQ(recorder_.calls.size(), 7u);
    EXPECT_EQ(recorder_.calls.back(), GameEntry::kZq);
    EXPECT_EQ(CountLines(log, "SoundManagerComponent Init failed: no sound device"), 1u);
}

}  // namespace
