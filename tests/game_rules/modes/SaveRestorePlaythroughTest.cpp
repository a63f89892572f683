// Whole games survive being thrown away: a bot plays a scripted game, the screen stores the
// snapshot in a settings store after every move, and at seeded instants (on the drop, during
// the line clear, or once the turn has settled) the game is shut down, destroyed, the store
// reopened from its file and a new game restored from the snapshot. The game ends exactly as
// the same script played without interruption.

#include "engine/core/Random.h"
#include "framework/settings/SettingsStore.h"
#include "game_rules/modes/fakes/ModeRig.h"
#include "game_rules/modes/playthrough/PlacementBot.h"
#include "game_rules/modes/playthrough/PlaythroughGenerator.h"
#include "game_rules/records/JsonConvertHelper.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game_test {
namespace {

namespace Json = JsonConvertHelper;

// What a run ends with, in the stored form (written, read back and written again, so that the
// counters a read map does not keep compare alike).
struct RunResult {
    std::string final;
    std::vector<std::string> saves;
    std::vector<int> placeCounts;
    std::vector<bool> slotViews;
    int boardPieces = 0;
    int restores = 0;
    int restoresMidClear = 0;
    int maxCombo = -1;
    bool won = false;
    bool snapshotLeftInStore = false;
};

template <class Snapshot>
std::string Normalized(const std::string& text) {
    const std::optional<Snapshot> record = Json::ToObject<Snapshot>(text);
    if (!record) throw std::runtime_error("no snapshot to compare");
    return Json::ToJson(*record);
}

bool HasFullLines(const BlockDataMapExtra& board) {
    return board.CountFullLine() > 0;
}

// Template ids the script deals from: everything up to five cells.
std::vector<int> SmallShapes() {
    std::vector<int> ids;
    for (int id = 1; id <= 51; ++id) {
        if (GameConstant::GetTamselTemplate(id, false)->SetCount() <= 4) ids.push_back(id);
    }
    return ids;
}

struct ClassicMode {
    using Rig = ClassicRig;
    using Snapshot = ClassicGameSnapshotData;

    static std::string Key() { return "GameClassicSnapshot"; }
    static void Prepare(GameFramework::SettingsStore& store) {
        // A best score the game passes, so the record-break flag must survive restores too.
        store.SetInt("BestScore", 150);
    }
    // The screen shows the stored best score on the game it creates.
    static void BeforeInit(Rig& rig, GameFramework::SettingsStore& store) {
        rig.game->SetBestScoreAtStart(store.GetInt("BestScore", 0));
    }
    static GameStateClassicSerializableData Start(std::optional<Snapshot> snapshot) {
        GameStateClassicSerializableData data;
        data.Snapshot = std::move(snapshot);
        return data;
    }
    static bool Done(const Rig& rig) { return rig.game->PlaceCount() >= 240; }
};

struct AdventureMode {
    using Rig = AdventureRig;
    using Snapshot = AdventureGameSnapshotData;

    static std::shared_ptr<const AdventureGameLevelConfig> Level() {
        auto level = std::make_shared<AdventureGameLevelConfig>();
        level->Level = 12;
        level->WinCondition = GameConstant::WinCondition::Collection;
        level->TargetCollections = {{1, 16}, {2, 14}, {3, 12}};
        level->Map = std::make_shared<BlockDataMapExtra>(
            Board8({"1..#..2.", "", "", "..3##...", "", "", "#.....1#", "...2...."}));
        return level;
    }
    static std::string Key() { return "Adventure_7_12"; }
    static void Prepare(GameFramework::SettingsStore& /*store*/) {}
    static void BeforeInit(Rig& /*rig*/, GameFramework::SettingsStore& /*store*/) {}
    static GameStateAdventureSerializableData Start(std::optional<Snapshot> snapshot) {
        GameStateAdventureSerializableData data;
        data.LevelConfig = Level();
        data.Width = data.LevelConfig->Map->Width();
        data.Height = data.LevelConfig->Map->Height();
        data.Snapshot = std::move(snapshot);
        return data;
    }
    static bool Done(const Rig& rig) { return rig.game->PlaceCount() >= 600; }
};

// One run of the script. With a throw-away seed, after a move the game is thrown away and
// restored from the store about one time in seven.
template <class Mode>
RunResult Play(const char* name, std::optional<std::uint64_t> throwAwaySeed) {
    using Snapshot = typename Mode::Snapshot;
    const testsupport::ScopedTempDir dir(name);
    std::filesystem::create_directories(dir.Path());
    const std::filesystem::path path = dir.Path() / "settings.json";
    auto store = std::make_unique<GameFramework::SettingsStore>(path);
    Mode::Prepare(*store);

    typename Mode::Rig rig;
    rig.factory.maker = [&rig](const IGameStateData& gameState,
                               const TreasureCollectionCounter* counter) {
        return std::make_unique<PlaythroughGenerator>(gameState, 0x5ca1ab1eULL, SmallShapes(),
                                                      rig.factory.level, counter);
    };
    bool won = false;
    // What the mode screens do when they create a game: a lost or won game's save goes.
    auto open = [&](std::optional<Snapshot> snapshot) {
        rig.screen.store = store.get();
        rig.game->GameOver.Add([&] { store->Remove(Mode::Key()); });
        rig.game->GameWin.Add([&] {
            won = true;
            store->Remove(Mode::Key());
        });
        Mode::BeforeInit(rig, *store);
        rig.Start(Mode::Start(std::move(snapshot)));
    };
    open(std::nullopt);

    std::optional<engine::Random> throwAway;
    if (throwAwaySeed) throwAway.emplace(*throwAwaySeed);
    RunResult result;
    while (!Mode::Done(rig)) {
        if (rig.game->IsEnd()) {
            // The one revival, watched as a video; a second loss or a win ends the run.
            if (won || rig.game->RevivalCount() > 0) break;
            rig.game->Revival();
            continue;
        }
        if (rig.game->State() == BlockGameBase::GameState::Started) rig.Frame();
        const auto move = PlacementBot::Choose(*rig.game->blockDataMap(), rig.base.ui.slots);
        if (!move) throw std::logic_error("the bot found no move in a running game");
        const std::size_t eventsBeforeTurn = rig.events.size();
        rig.Drop(move->slot, move->cell);

        // About one turn in seven is cut: at a seeded frame of its settlement, or once settled.
        std::optional<int> killFrame;
        if (throwAway && throwAway->Below(7) == 0) {
            killFrame = throwAway->Below(3) == 0 ? std::numeric_limits<int>::max()
                                                 : static_cast<int>(throwAway->Below(40));
        }
        if (!killFrame) {
            rig.Settle();
            continue;
        }
        for (int frame = 0; frame < *killFrame; ++frame) {
            rig.Frame();
            if (rig.game->State() != BlockGameBase::GameState::RoundSettle) break;
        }
        const bool midClear = HasFullLines(*rig.game->blockDataMap());
        if (rig.game->IsEnd()) continue;
        const int placedBeforeKill = rig.game->PlaceCount();

        if (!store->Save()) throw std::runtime_error("settings not written");
        rig.ThrowAway();
        for (FakeSlot& slot : rig.base.ui.slots)
            slot.SetBlock(nullptr);
        store = std::make_unique<GameFramework::SettingsStore>(path);
        std::optional<Snapshot> snapshot = Json::ToObject<Snapshot>(store->GetString(Mode::Key()));
        if (!snapshot) throw std::runtime_error("no saved game after a kill");
        // A saved board is always a settled one: no line waits for its clear.
        EXPECT_FALSE(HasFullLines(*snapshot->BoardMap))
            << "a save holds full lines after " << snapshot->PlaceCount << " placements";
        // A turn the save does not hold never happened: its records go, the bot plays it again.
        if (snapshot->PlaceCount < placedBeforeKill) rig.events.resize(eventsBeforeTurn);
        rig.MakeGame();
        open(std::move(snapshot));
        ++result.restores;
        if (midClear) ++result.restoresMidClear;
    }
    result.final = Normalized<Snapshot>(Json::ToJson(rig.game->GetSnapshot()));
    for (const std::string& text : rig.screen.savedTexts)
        result.saves.push_back(Normalized<Snapshot>(text));
    for (const EventRecord& record : rig.Events("place"))
        result.placeCounts.push_back(record.placeBlockCount);
    for (const EventRecord& record : rig.Events("clear"))
        result.maxCombo = std::max(result.maxCombo, record.comboCount);

    for (const FakeSlot& slot : rig.base.ui.slots)
        result.slotViews.push_back(slot.Group() != nullptr);
    result.boardPieces = rig.base.board.PieceCount();
    result.won = won;
    result.snapshotLeftInStore = store->Has(Mode::Key());
    EXPECT_EQ(result.boardPieces, rig.game->blockDataMap()->SetCount());
    return result;
}

std::vector<int> OneTo(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

void ExpectSameEnd(const RunResult& restored, const RunResult& straight) {
    EXPECT_EQ(restored.final, straight.final);
    EXPECT_EQ(restored.slotViews, straight.slotViews);
    EXPECT_EQ(restored.boardPieces, straight.boardPieces);
    EXPECT_EQ(restored.won, straight.won);
    EXPECT_EQ(restored.maxCombo, straight.maxCombo);
    // Every save along the way, not only the last.
    ASSERT_EQ(restored.saves.size(), straight.saves.size());
    for (std::size_t i = 0; i < straight.saves.size(); ++i)
        ASSERT_EQ(restored.saves[i], straight.saves[i]) << "save " << i;
    // The placement records count on across restores.
    EXPECT_EQ(restored.placeCounts, straight.placeCounts);
    EXPECT_EQ(straight.placeCounts, OneTo(static_cast<int>(straight.placeCounts.size())));
}

TEST(SaveRestorePlaythrough, AClassicGameThrownAwayAtSeededMovesEndsAsTheUnbrokenOne) {
    const RunResult straight = Play<ClassicMode>("classic-straight", std::nullopt);
    const RunResult restored = Play<ClassicMode>("classic-restored", 20240611);

    const auto snapshot = Json::ToObject<ClassicGameSnapshotData>(straight.final);
    ASSERT_TRUE(snapshot);
    EXPECT_GE(snapshot->PlaceCount, 200);
    // The game went through clears, combos and its record break.
    EXPECT_GT(snapshot->CurrentScore, 1000);
    EXPECT_TRUE(snapshot->HasRecordBreak);
    EXPECT_EQ(snapshot->BestScoreAtStart, 150);
    EXPECT_GE(straight.maxCombo, 2);
    EXPECT_GE(restored.restores, 20);
    EXPECT_GE(restored.restoresMidClear, 5);
    ExpectSameEnd(restored, straight);
    EXPECT_TRUE(restored.snapshotLeftInStore);
}

TEST(SaveRestorePlaythrough,
     AnAdventureCollectionLevelThrownAwayAtSeededMovesIsWonAsTheUnbrokenOne) {
    const RunResult straight = Play<AdventureMode>("adventure-straight", std::nullopt);
    const RunResult restored = Play<AdventureMode>("adventure-restored", 99173);

    ASSERT_TRUE(straight.won);
    EXPECT_GE(straight.placeCounts.size(), 60U);
    EXPECT_GE(straight.maxCombo, 2);
    const auto snapshot = Json::ToObject<AdventureGameSnapshotData>(straight.final);
    ASSERT_TRUE(snapshot);
    TreasureCollectionCounter counts;
    counts.Update(snapshot->TreasureCollections);
    EXPECT_TRUE(counts.Enough(AdventureMode::Level()->TargetCollections));
    EXPECT_GE(restored.restores, 5);
    EXPECT_GE(restored.restoresMidClear, 2);
    ExpectSameEnd(restored, straight);
    // A won level's save is gone.
    EXPECT_FALSE(restored.snapshotLeftInStore);
    EXPECT_FALSE(straight.snapshotLeftInStore);
}

}  // namespace
}  // namespace game_test
