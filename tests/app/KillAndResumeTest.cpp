// The real game, killed with SIGKILL at seeded instants (during start-up, moves, line clears,
// results) and started again on the same player folder, cycle after cycle. After every kill
// the folder must still hold the player's data: the settings parse, the best score never went
// down, the saved game parses, holds no line waiting for its clear, and is a turn that run went
// through (or the move it was making); the next run must come back to exactly that turn.
// The scripted player logs every turn it is offered; that log is the run's history.
#include "engine/core/Random.h"
#include "framework/settings/SettingsStore.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/JsonConvertHelper.h"
#include "support/GameProcess.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Velmora::scripts::GameLogic;

struct Turn {
    int placements = 0;
    int score = 0;
    std::string board;
    friend bool operator==(const Turn&, const Turn&) = default;
};

std::ostream& operator<<(std::ostream& out, const Turn& turn) {
    return out << "placements " << turn.placements << ", score " << turn.score << ", board "
               << turn.board;
}

std::string BoardLine(const BlockDataMapExtra& board) {
    std::string line;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x)
            line += board.HasSet(Vector2Int(x, y)) ? '#' : '.';
    }
    return line;
}

std::vector<Turn> TurnsLogged(const fs::path& log) {
    static const std::regex line(
        R"(Autoplay - turn: placements (\d+), score (\d+), board ([#.]+))");
    std::vector<Turn> turns;
    std::ifstream in(log);
    std::string text;
    std::smatch m;
    while (std::getline(in, text)) {
        if (std::regex_search(text, m, line))
            turns.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
    }
    return turns;
}

bool LogShowsATurn(const fs::path& log) {
    std::ifstream in(log);
    std::string text;
    while (std::getline(in, text)) {
        if (text.find("Autoplay - turn:") != std::string::npos) return true;
    }
    return false;
}

// When a run is killed: during its start-up, `delay` after it was started, or `delay` after
// it offered its first turn (so that slow builds are killed in play too).
struct KillAt {
    bool duringStartUp = false;
    std::chrono::milliseconds delay{0};
};

// Starts the game on the folder with its output in the log and kills it. False when it had
// ended by itself before, or never offered a turn.
bool RunAndKill(const fs::path& folder, std::uint64_t seed, KillAt at, const fs::path& log) {
    const pid_t pid = test_support::SpawnGame(GAME_BINARY,
                                              {"--headless", "--autoplay", "100000", "--seed",
                                               std::to_string(seed), "--data-dir", folder.string(),
                                               // Nothing answers there: start-up goes on offline.
                                               "--server", "http://127.0.0.1:9"},
                                              log);

    bool reachedPlay = true;
    if (!at.duringStartUp) {
        using Clock = std::chrono::steady_clock;
        const auto limit = Clock::now() + std::chrono::seconds(60);
        reachedPlay = false;
        while (Clock::now() < limit && !(reachedPlay = LogShowsATurn(log)))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(at.delay);
    const bool stillRunning = ::kill(pid, SIGKILL) == 0;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return reachedPlay && stillRunning && WIFSIGNALED(status);
}

int TemporaryFiles(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("settings.json.tmp-")) ++count;
    return count;
}

// True when groups are offered and none of them fits: the save of a game that was just lost.
// (Three empty slots are a turn waiting for its refill.)
bool NoGroupFits(const ClassicGameSnapshotData& snapshot) {
    if (!snapshot.BlockGroupDatas) return false;
    bool offered = false;
    for (const auto& group : *snapshot.BlockGroupDatas) {
        if (!group || !group->HasBlocksData()) continue;
        offered = true;
        if (snapshot.BoardMap->CanPut(group->BlocksData()->Grid())) return false;
    }
    return offered;
}

int Cycles() {
    // A longer soak on demand; the default keeps the suite short.
    if (const char* cycles = std::getenv("KILL_RESUME_CYCLES")) return std::atoi(cycles);
    return 30;
}

TEST(KillAndResume, NoSaveIsLostAndEachRunComesBackToTheTurnItWasKilledAt) {
    const testsupport::ScopedTempDir temp("kill-and-resume");
    const fs::path folder = temp.Path() / "player";
    fs::create_directories(folder);
    engine::Random random(0x6b111ed);

    int best = 0;
    std::optional<Turn> saved;
    bool savedGameLost = false;
    bool dataWritten = false;
    int resumes = 0;
    int clears = 0;
    int killsWithMoves = 0;
    const int cycles = Cycles();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        const fs::path log = temp.Path() / ("run-" + std::to_string(cycle) + ".log");
        // One run in six is killed while it starts, the others while they play.
        const KillAt at = random.Below(6) == 0
                              ? KillAt{true, std::chrono::milliseconds(random.Below(400))}
                              : KillAt{false, std::chrono::milliseconds(random.Below(1200))};
        ASSERT_TRUE(RunAndKill(folder, 100 + static_cast<std::uint64_t>(cycle), at, log))
            << "the game ended by itself or never played; see " << log;
        const std::vector<Turn> turns = TurnsLogged(log);
        if (!turns.empty()) ++killsWithMoves;
        for (std::size_t i = 1; i < turns.size(); ++i) {
            if (turns[i].score - turns[i - 1].score > 9) ++clears;
        }

        // The run came back to the turn the last kill left on disk (a lost game's save
        // instead ends at once, and a new game follows).
        if (saved && !turns.empty()) {
            if (savedGameLost) {
                EXPECT_EQ(turns.front().placements, 0) << "a lost game was played on";
            } else {
                EXPECT_EQ(turns.front(), *saved) << "the resumed game is not the saved one";
                ++resumes;
            }
        }

        // Every write is atomic: the settings file, when there, is whole.
        const fs::path settings = folder / "settings.json";
        if (fs::exists(settings)) {
            std::ifstream in(settings);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_FALSE(nlohmann::json::parse(text.str(), nullptr, false).is_discarded())
                << "a damaged settings file";
        }
        // At most the one temporary file of this kill; older ones went at start-up.
        EXPECT_LE(TemporaryFiles(folder), 1);

        GameFramework::SettingsStore store(settings);
        // Once written, the player's data is always there to load (main file or backup).
        if (dataWritten) {
            EXPECT_NE(store.LoadedFrom(), GameFramework::SettingsSource::None);
        }
        dataWritten = dataWritten || store.LoadedFrom() != GameFramework::SettingsSource::None;
        const int stored = store.GetInt("BestScore", 0);
        EXPECT_GE(stored, best) << "the best score went down";
        best = std::max(best, stored);

        const std::optional<Turn> resumedFrom = saved;
        saved.reset();
        savedGameLost = false;
        if (!store.Has("GameClassicSnapshot")) continue;
        const auto snapshot = JsonConvertHelper::ToObject<ClassicGameSnapshotData>(
            store.GetString("GameClassicSnapshot"));
        ASSERT_TRUE(snapshot && snapshot->BoardMap) << "the saved game does not parse";
        const Turn onDisk{snapshot->PlaceCount, snapshot->CurrentScore,
                          BoardLine(*snapshot->BoardMap)};
        EXPECT_EQ(snapshot->BoardMap->CountFullLine(), 0)
            << "the save holds full lines: " << onDisk;
        EXPECT_LE(onDisk.score, best) << "the saved score never reached the best";
        // A turn this run was offered, or the move it was making when it was killed, or a new
        // game's start, or (killed before its first turn) the turn it resumed.
        bool known = std::find(turns.begin(), turns.end(), onDisk) != turns.end();
        if (!known && !turns.empty()) {
            const Turn& last = turns.back();
            known = onDisk.placements == last.placements + 1 && onDisk.score > last.score;
        }
        // A new game (after a result) is saved before its first turn is offered.
        if (!known) known = onDisk == Turn{0, 0, std::string(onDisk.board.size(), '.')};
        if (!known && turns.empty()) known = resumedFrom && onDisk == *resumedFrom;
        EXPECT_TRUE(known) << "the save is no turn of the run: " << onDisk;
        saved = onDisk;
        savedGameLost = NoGroupFits(*snapshot);
    }
    // The kills fell on moves, clears and resumes, not only on start-ups.
    EXPECT_GE(killsWithMoves, cycles / 2);
    EXPECT_GE(resumes, cycles / 3);
    EXPECT_GE(clears, cycles / 6);
}

}  // namespace
