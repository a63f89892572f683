// The real game, headless, playing Adventure levels through the scripted player: from a score
// level to a collection level through their win popups, and a level killed mid-play that
// resumes at the turn it was killed at.
#include "support/GameProcess.h"
#include "tools/content_server/ContentServer.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shipped content and the authored adventure package on loopback, as ./run.sh serves them:
// the levels come from the server into the player's folder.
class ContentOnLoopback {
  public:
    ContentOnLoopback() { server_.Start(); }
    std::string Url() const { return server_.BaseUrl(); }

  private:
    content_server::ContentServer server_{
        {fs::path(GAME_SHIPPED_DATA_DIR) / "Content",
         0,
         false,
         {},
         {},
         fs::path(GAME_GENERATED_DATA_DIR) / "AdventurePack"}};
};

pid_t Start(const fs::path& folder, const std::string& levels, const std::string& level,
            const fs::path& log, const std::string& server) {
    return test_support::SpawnGame(GAME_BINARY,
                                   {"--headless", "--autoplay", levels, "--adventure", level,
                                    "--seed", "5", "--frames", "40000", "--data-dir",
                                    folder.string(), "--server", server},
                                   log);
}

std::vector<std::string> LinesWith(const fs::path& log, const std::string& text) {
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) lines.push_back(line.substr(line.find(text)));
    return lines;
}

// "Autoplay - turn: placements P, ..." to P.
int Placements(const std::string& turn) {
    const std::string key = "placements ";
    return std::stoi(turn.substr(turn.find(key) + key.size()));
}

TEST(AdventurePlay, AScoreLevelThenACollectionLevelAreWonThroughTheirPopups) {
    ContentOnLoopback content;
    testsupport::ScopedTempDir folder("adventure-play");
    fs::create_directories(folder.Path());
    const fs::path log = folder.Path() / "game.log";
    // Level 1 of the first adventure has a score goal, level 2 treasures to collect.
    const pid_t pid = Start(folder.Path(), "2", "1:1", log, content.Url());
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(LinesWith(log, "Autoplay - level won").size(), 2U);
}

TEST(AdventurePlay, ALevelKilledMidPlayResumesAtTheTurnItWasKilledAt) {
    ContentOnLoopback content;
    testsupport::ScopedTempDir folder("adventure-resume");
    fs::create_directories(folder.Path());
    const fs::path first = folder.Path() / "first.log";
    const pid_t pid = Start(folder.Path(), "1", "1:3", first, content.Url());
    using Clock = std::chrono::steady_clock;
    const auto limit = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < limit && LinesWith(first, "Autoplay - turn:").size() < 4)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::vector<std::string> before = LinesWith(first, "Autoplay - turn:");
    ASSERT_GE(before.size(), 4U);

    const fs::path second = folder.Path() / "second.log";
    const pid_t again = Start(folder.Path(), "1", "1:3", second, content.Url());
    const auto secondLimit = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < secondLimit && LinesWith(second, "Autoplay - turn:").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(again, SIGKILL);
    ::waitpid(again, &status, 0);
    const std::vector<std::string> after = LinesWith(second, "Autoplay - turn:");
    ASSERT_FALSE(after.empty());
    // The save of a move comes before the next turn's log line: a kill between the two
    // resumes one placement on.
    const int killedAt = Placements(before.back());
    const int resumedAt = Placements(after.front());
    EXPECT_GE(killedAt, 3);
    EXPECT_TRUE(resumedAt == killedAt || resumedAt == killedAt + 1) << before.back() << "\n"
                                                                    << after.front();
    if (resumedAt == killedAt) {
        EXPECT_EQ(after.front(), before.back());
    }
}

}  // namespace
