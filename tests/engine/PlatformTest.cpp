/*
 * Checks what the platform layer reports about itself and the screen, and where it puts saved
 * data. The folder tests pass a made-up environment to ResolveUserDataFolder through Env, so the
 * real variables of the process stay untouched and need no restoring.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <stdexcept>

namespace fs = std::filesystem;
using engine::ScreenSize;

namespace {

// The returned function owns the map, so it may outlive the call. A missing name gives nullopt
// while a variable set to "" gives an empty string, a difference the cases below depend on.
engine::EnvironmentLookup Env(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    };
}

}  // namespace

TEST(Platform, NamesItsVersionAndPlatformInTheFormsTheServerPathsUse) {
    engine::Platform platform({.gameFolder = "blocks"});
    EXPECT_EQ(platform.PlatformName(), "linux");
    EXPECT_TRUE(
        std::regex_match(std::string(platform.AppVersion()), std::regex(R"(\d+\.\d+\.\d+)")))
        << platform.AppVersion();
}

TEST(Platform, ScreenSizeComesFromTheWindowWhileOneHasArea) {
    engine::Platform platform({.gameFolder = "blocks", .headlessScreen = {1080, 1920}});
    EXPECT_EQ(platform.GetScreenSize(), (ScreenSize{1080, 1920}));
    ScreenSize window{720, 1280};
    platform.SetScreenSizeSource([&window] { return window; });
    EXPECT_EQ(platform.GetScreenSize(), (ScreenSize{720, 1280}));
    window = {1200, 1600};
    EXPECT_EQ(platform.GetScreenSize(), (ScreenSize{1200, 1600})) << "asked each time";
    // One zero side means no area, so the headless size is used although the height is valid.
    window = {0, 1600};
    EXPECT_EQ(platform.GetScreenSize(), (ScreenSize{1080, 1920}));
    platform.SetScreenSizeSource({});
    EXPECT_EQ(platform.GetScreenSize(), (ScreenSize{1080, 1920}));
}

TEST(UserDataFolder, FollowsTheOverrideThenXdgThenHome) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<fs::path> override;
        fs::path expected;
    };
    // An override is taken as it is, without the game folder appended. An empty or relative
    // XDG_DATA_HOME counts as unset, and an empty override counts as none.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, fs::path("/saves/x"), "/saves/x"},
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, std::nullopt, "/data/blocks"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, std::nullopt, "/home/p/.local/share/blocks"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/p"}},
         std::nullopt,
         "/home/p/.local/share/blocks"},
        {{{"HOME", "/home/p"}}, fs::path(), "/home/p/.local/share/blocks"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ResolveUserDataFolder("blocks", c.override, Env(c.env)), c.expected)
            << c.expected;
    }
    // A relative override is resolved against the working directory and normalized, so saves/../x
    // becomes x there.
    const auto relative = engine::ResolveUserDataFolder("blocks", fs::path("saves/../x"), Env({}));
    EXPECT_EQ(relative, (fs::current_path() / "x").lexically_normal());
}

TEST(UserDataFolder, WithoutHomeInTheEnvironmentTheUserDatabaseGivesIt) {
    // A HOME that is not absolute is passed over, which leaves the user database as the source.
    const auto folder =
        engine::ResolveUserDataFolder("blocks", std::nullopt, Env({{"HOME", "not/absolute"}}));
    ASSERT_TRUE(folder.has_value()) << "the test user has an entry with a home folder";
    EXPECT_TRUE(folder->is_absolute());
    EXPECT_EQ(folder->filename(), "blocks");
    EXPECT_EQ(folder->parent_path().filename(), "share");
    EXPECT_NE(folder->string().find("not/absolute"), 0u);
}

TEST(UserDataFolder, RefusesAGameFolderThatIsNotOnePlainName) {
    // HOME is valid here, so the name alone causes the throw. Joined to a base path, ".." would
    // climb out of it and "/abs" would replace it.
    for (const char* name : {"", ".", "..", "a/b", "/abs"})
        EXPECT_THROW(engine::ResolveUserDataFolder(name, std::nullopt, Env({{"HOME", "/h"}})),
                     std::invalid_argument)
            << name;
}
