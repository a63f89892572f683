/*
 * Tests the check that judges a settings file by the values the account reads. A file can be valid
 * JSON and still be refused for a value of the wrong kind or range, and the store must then load
 * its backup and keep it through later saves. One test runs for each bad file, and the others call
 * the check and the clamp directly.
 */
#include "app_shell/account/AccountSettingsCheck.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "framework/settings/SettingsStore.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using GameFramework::SettingsSource;
using GameFramework::SettingsStore;
using nlohmann::json;
using Velmora::scripts::FrameworkComponents::CheckAccountSettings;
using Velmora::scripts::FrameworkComponents::ClampAccountInt;

struct BadFile {
    const char* name;
    const char* text;
};

// Valid JSON objects with a value the account reads that is of the wrong kind or range.
const BadFile kBadFiles[] = {
    {"BestAsText", R"({"BestScore": "4321"})"},
    {"NegativeBest", R"({"BestScore": -5})"},
    {"FractionalBest", R"({"BestScore": 12.5})"},
    {"HugeBestInExponentForm", R"({"BestScore": 1e11})"},
    {"BestPastTheInt", R"({"BestScore": 100000000000})"},
    {"BestPastTheLimit", R"({"BestScore": 1000000000})"},
    {"CounterAsNull", R"({"PlayClassicGameCount": null})"},
    {"FlagOfTwo", R"({"IsAdventureUnlocked": 2})"},
    {"SwitchAsNumber", R"({"IsMuteSound": 1})"},
    {"NegativeLoginTime", R"({"last_login_time": -1})"},
    {"PrefixedCounterAsObject", R"({"GameTimes_Classic": {"n": 1}})"},
    {"PrefixedLevelNegative", R"({"AdventureHighestLevel_3": -1})"},
};

class BadSettingsFile : public ::testing::TestWithParam<BadFile> {
  protected:
    // Must be declared before the path, since members are initialised in that order and the path
    // is built from the folder.
    testsupport::ScopedTempDir temp_{"accountcheck"};
    const fs::path path_ = temp_.Path() / "settings.json";
};

TEST_P(BadSettingsFile, IsSetAsideAndTheBackupKeepsTheBest) {
    {
        // The second save moves 4321 into the backup and puts 4400 in the main file. Reading 4321
        // later therefore proves that the value came from the backup.
        SettingsStore store(path_, CheckAccountSettings);
        store.SetInt("BestScore", 4321);
        ASSERT_TRUE(store.Save());
        store.SetInt("BestScore", 4400);
        ASSERT_TRUE(store.Save());  // the backup now holds 4321
    }
    // Written past the store, so the backup is not touched.
    ASSERT_TRUE(engine::WriteFileAtomically(path_, GetParam().text));

    engine::ScopedLogCapture log;
    SettingsStore store(path_, CheckAccountSettings);
    EXPECT_EQ(store.LoadedFrom(), SettingsSource::Backup);
    EXPECT_EQ(store.GetInt("BestScore"), 4321);
    EXPECT_TRUE(log.Contains("damaged"));

    // Saving twice more must not push the good copy out with the bad one.
    store.SetInt("LowGradeCount", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("LowGradeCount", 2);
    ASSERT_TRUE(store.Save());
    // A missing backup is read as an empty object, which gives a best score of 0 and fails the
    // comparison instead of throwing in the parser.
    const json backup = json::parse(engine::ReadWholeFile(path_.string() + ".bak").value_or("{}"));
    EXPECT_EQ(backup.value("BestScore", 0), 4321);
    EXPECT_EQ(SettingsStore(path_, CheckAccountSettings).GetInt("BestScore"), 4321);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AccountValues, BadSettingsFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AccountSettingsCheck, PassesGoodValuesAndLeavesUnknownKeysAlone) {
    // A missing key is no fault, so a settings file with nothing in it passes.
    EXPECT_EQ(CheckAccountSettings(json::object()), std::nullopt);
    // 999,999,999 is the largest best score that passes; one more is refused above. The login time
    // here is too large for 32 bits and must pass too.
    const json good = {{"BestScore", 999'999'999},
                       {"IsMuteSound", true},
                       {"IsAdventureUnlocked", 1},
                       {"last_login_time", 4'102'444'800},
                       {"GameTimes_Classic", 12},
                       {"ThemeSetting", "anything"},
                       {"SomeFutureKey", json::array({1, "x"})},
                       {"GameClassicSnapshot", "{}"}};
    EXPECT_EQ(CheckAccountSettings(good), std::nullopt);
    const auto fault = CheckAccountSettings({{"BestScore", -5}});
    ASSERT_TRUE(fault.has_value());
    // The fault text has to name the key it is about.
    EXPECT_NE(fault->find("BestScore"), std::string::npos);
}

TEST(AccountSettingsCheck, ValuesTheAccountWritesAlwaysPass) {
    // The range depends on the key: the best score is cut to its limit, a counter is raised to 0
    // and a flag found by its prefix is lowered to 1. ThemeSetting has no range, so -3 comes back
    // unchanged.
    EXPECT_EQ(ClampAccountInt("BestScore", std::numeric_limits<std::int32_t>::max()), 999'999'999);
    EXPECT_EQ(ClampAccountInt("LowGradeCount", -3), 0);
    EXPECT_EQ(ClampAccountInt("AdventureRewardedShowed_2", 7), 1);
    EXPECT_EQ(ClampAccountInt("ThemeSetting", -3), -3);
}

}  // namespace
