// Adventure rules: the capped score, treasure counting on cleared lines, the goal tests, the
// completion ratio, resuming, the save record and the records' level ids.

#include "game_rules/modes/fakes/ModeRig.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace game_test {
namespace {

namespace Json = JsonConvertHelper;
using GameState = BlockGameBase::GameState;
using WinCondition = GameConstant::WinCondition;

// Level number 12 is what the record test at the end expects in its events. The map is copied, so
// levels built from the same board do not share it.
std::shared_ptr<AdventureGameLevelConfig> ScoreLevel(int targetScore,
                                                     const BlockDataMapExtra& map = Board8({})) {
    auto level = std::make_shared<AdventureGameLevelConfig>();
    level->Level = 12;
    level->WinCondition = WinCondition::Score;
    level->TargetScore = targetScore;
    level->Map = std::make_shared<BlockDataMapExtra>(map);
    return level;
}

// Starts from a score level without a reachable target (-1) and then switches the win condition,
// so the level number and map copy come from ScoreLevel.
std::shared_ptr<AdventureGameLevelConfig> CollectionLevel(TreasureCountMap targets,
                                                          const BlockDataMapExtra& map) {
    auto level = ScoreLevel(-1, map);
    level->WinCondition = WinCondition::Collection;
    level->TargetCollections = std::move(targets);
    return level;
}

// The start record the Adventure screen makes: the level, and a snapshot when one is stored.
GameStateAdventureSerializableData LevelStart(
    std::shared_ptr<const AdventureGameLevelConfig> level,
    std::optional<AdventureGameSnapshotData> snapshot = std::nullopt) {
    GameStateAdventureSerializableData data;
    // The size is read before the level pointer is moved away below; after the move it would be
    // null.
    data.Width = level->Map->Width();
    data.Height = level->Map->Height();
    data.LevelConfig = std::move(level);
    data.Snapshot = std::move(snapshot);
    return data;
}

AdventureGameSnapshotData Snapshot(const BlockDataMapExtra& board, BlockGroupDataList slots) {
    AdventureGameSnapshotData snapshot;
    snapshot.BoardMap = std::make_shared<BlockDataMapExtra>(board);
    snapshot.BlockGroupDatas = std::move(slots);
    snapshot.GenerateBlockCount = 1;
    return snapshot;
}

// Three separate group objects, one for each slot, so no two slots point to the same data.
BlockGroupDataList Singles() {
    return {Group({"#"}), Group({"#"}), Group({"#"})};
}

// A 2 x 2 square fits nowhere on it, also once row 0 is empty.
BlockDataMapExtra StripedBelowRowZero(std::string_view rowZero) {
    // Below row 0 the free cells are columns 1, 3, 5 and 7, each one cell wide. A 2 x 2 square
    // needs two free columns side by side in two rows, and only row 0 can offer that.
    BlockDataMapExtra board = Board8(
        {"", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#."});
    for (int x = 0; x < 8; ++x) {
        // The string must have at least 8 characters, as each column is read without a length
        // check. Only '#' and '1' fill a cell; other characters leave it free.
        if (rowZero[static_cast<std::size_t>(x)] == '#') board.SetPos(x, 0, BlockColor::Blue);
        if (rowZero[static_cast<std::size_t>(x)] == '1') {
            board.SetPos(x, 0, BlockColor::Blue);
            board.SetExt(x, 0, BlockGameDataExtra{1});
        }
    }
    return board;
}

class AdventureRules : public ::testing::Test {
  protected:
    AdventureRig rig;
    BlockGameAdventure& game() { return *rig.game; }
    FakeAdventureScreen& screen() { return rig.screen; }
};

// --- score levels

TEST_F(AdventureRules, PlacementPointsStopAtTheTargetAndTheScreenHearsOnlyOfRises) {
    AdventureGameSnapshotData snapshot = Snapshot(Board8({}), Singles());
    snapshot.CurrentScore = 95;
    rig.Start(LevelStart(ScoreLevel(100), snapshot));

    game().AddScore(4, true);
    game().AddScore(9, true);
    game().AddScore(1, true);

    // From 95 the scores run 99, then 100 instead of 108. The screen gets the full 9 points with
    // the capped total, and the third call changes nothing and so is not passed on.
    EXPECT_EQ(screen().addScores, (std::vector<std::pair<int, int>>{{4, 99}, {9, 100}}));
    EXPECT_EQ(game().CurrentScore(), 100);
}

TEST_F(AdventureRules, APlacementThatReachesTheTargetWinsTheLevelAtItsSettlement) {
    AdventureGameSnapshotData snapshot =
        Snapshot(Board8({}), {Group({"##", "##"}), Group({"###", "###", "###"}), Group({"#"})});
    snapshot.CurrentScore = 95;
    rig.Start(LevelStart(ScoreLevel(100), snapshot));

    rig.Place(0, Vector2Int(0, 0));
    EXPECT_EQ(game().State(), GameState::Playing);
    // The square gave 4 points, one for each cell, and left the score at 99; the nine cells placed
    // here carry it over 100.
    rig.Place(1, Vector2Int(4, 4));

    EXPECT_EQ(screen().addScores, (std::vector<std::pair<int, int>>{{4, 99}, {9, 100}}));
    EXPECT_EQ(game().State(), GameState::End);
    EXPECT_TRUE(rig.base.log.Has("ShowGameWin"));
    const std::vector<EventRecord> ends = rig.Events("end");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].isWin);
    // The end record holds the capped score, not 95 + 4 + 9 = 108.
    EXPECT_EQ(ends[0].score, 100);
}

TEST_F(AdventureRules, AClearAtTheCapKeepsTheScoreAndStillShowsItsPoints) {
    AdventureGameSnapshotData snapshot = Snapshot(Board8({".#######"}), Singles());
    snapshot.CurrentScore = 99;
    rig.Start(LevelStart(ScoreLevel(100), snapshot));

    rig.Place(0, Vector2Int(0, 0));

    ASSERT_EQ(rig.base.ui.presentations.size(), 1U);
    // The single cell lifts 99 to 100, so the cleared row finds the score at its cap. Its 10
    // points are still handed to the presentation.
    EXPECT_EQ(rig.base.ui.presentations[0].scoreAdd, 10);
    EXPECT_EQ(game().CurrentScore(), 100);
    // Only the placement's rise is told; the clear's points reach the screen with its effect.
    EXPECT_EQ(screen().addScores, (std::vector<std::pair<int, int>>{{1, 100}}));
}

TEST_F(AdventureRules, AScoreLevelCountsNoTreasures) {
    rig.Start(LevelStart(ScoreLevel(1000, Board8({".1#2####"}))));

    rig.Place(0, Vector2Int(0, 0));

    EXPECT_EQ(rig.base.ui.presentations.size(), 1U);
    EXPECT_TRUE(screen().flights.empty());
    EXPECT_EQ(game().TreasureCollections().GetTotal(), 0);
    EXPECT_TRUE(game().GetSnapshot().TreasureCollections.empty());
    // One point for the placed cell and 10 for the cleared row. The treasures 1 and 2 in that row
    // leave no trace, because the win condition is the score.
    EXPECT_EQ(game().CurrentScore(), 11);
}

// --- collection levels

TEST_F(AdventureRules, TreasuresOnClearedLinesCountOnceEachAndFlyToTheirGoals) {
    // Row 0 and column 0 clear together; the treasure 5 lies where they cross.
    const BlockDataMapExtra board = Board8({"5.#1####", "", "#", "#", "2", "#", "#", "#"});
    // The diagonal pair fills (1, 0) and (0, 1), the last gaps of row 0 and column 0, so one
    // placement completes both lines.
    rig.base.script.sets.push_back({Group({".#", "#."}), Group({"#"}), Group({"#"})});
    rig.Start(LevelStart(CollectionLevel({{1, 3}, {2, 2}}, board)));

    rig.Place(0, Vector2Int(0, 0));

    const TreasureCollectionCounter& counts = game().TreasureCollections();
    // Treasure 5 is in both lines but counts once, and it counts although the level sets no target
    // for it.
    EXPECT_EQ(counts.ExportData(), (TreasureCountMap{{1, 1}, {2, 1}, {5, 1}}));
    ASSERT_EQ(screen().flights.size(), 1U);
    EXPECT_EQ(screen().flights[0], (TreasureFlight{{{0, 0}, 5}, {{3, 0}, 1}, {{0, 4}, 2}}));
    // A collection level scores nothing, also for its clears.
    EXPECT_EQ(game().CurrentScore(), 0);
    EXPECT_EQ(rig.base.ui.presentations[0].scoreAdd, 0);
    EXPECT_TRUE(screen().addScores.empty());
    // One of three and one of two are collected, so neither target is met.
    EXPECT_FALSE(game().IsEnd());
}

TEST_F(AdventureRules, CellsWithoutAPositiveIdAreNoTreasures) {
    BlockDataMapExtra board = Board8({".#######"});
    // The drawn rows can only express ids 1 to 9, so the negative id is written onto a filled cell
    // afterwards. The row still clears, but nothing is counted.
    board.SetExt(3, 0, BlockGameDataExtra{-4});
    rig.Start(LevelStart(CollectionLevel({{1, 1}}, board)));

    rig.Place(0, Vector2Int(0, 0));

    EXPECT_EQ(rig.base.ui.presentations.size(), 1U);
    EXPECT_EQ(game().TreasureCollections().GetTotal(), 0);
    EXPECT_TRUE(screen().flights.empty());
}

TEST_F(AdventureRules, ATreasureWithoutItsPieceOrMarkerCountsWithoutAFlight) {
    // The placed group brings treasure 3 on a piece without a marker; the piece of treasure 2
    // has gone from the board view.
    rig.base.script.sets.push_back({Group({"3"}), Group({"#"}), Group({"#"})});
    // The target is a treasure that does not occur on the board, so collecting the others cannot
    // win the level.
    rig.Start(LevelStart(CollectionLevel({{9, 1}}, Board8({".#2#1###"}))));
    FakePiece* gone = rig.base.board.PieceAt(Vector2Int(2, 0));
    // Without a piece there to begin with, removing it would prove nothing, and the dereference
    // below needs it.
    ASSERT_NE(gone, nullptr);
    // Takes the piece out of the view only; the board model keeps treasure 2, which is why it is
    // still counted.
    rig.base.board.RemoveBlock(*gone);

    rig.Place(0, Vector2Int(0, 0));

    EXPECT_EQ(game().TreasureCollections().ExportData(),
              (TreasureCountMap{{1, 1}, {2, 1}, {3, 1}}));
    ASSERT_EQ(screen().flights.size(), 1U);
    // Only treasure 1 has both a piece on the board and a marker on it, so it alone flies.
    EXPECT_EQ(screen().flights[0], (TreasureFlight{{{4, 0}, 1}}));
}

TEST_F(AdventureRules, TheScreenKeepsItsTreasureMapWhileTheNextClearCollects) {
    rig.Start(LevelStart(CollectionLevel({{1, 9}}, Board8({".1######", "", ".#1#####"}))));

    rig.Place(0, Vector2Int(0, 0));
    rig.Place(1, Vector2Int(0, 2));

    ASSERT_EQ(screen().collectMaps.size(), 2U);
    // Looked at after the second clear on purpose: if both clears filled one and the same map, the
    // entry for (2, 2) would show up here.
    const TreasureCollectMap& first = screen().collectMaps[0];
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first.begin()->first, Vector2Int(1, 0));
    EXPECT_EQ(screen().collectMaps[1].begin()->first, Vector2Int(2, 2));
    EXPECT_EQ(game().TreasureCollections().Get(1), 2);
}

// The two cases differ only in how many of treasure 1 are wanted, which decides between a win and
// a loss on the same board.
struct LastTreasureCase {
    const char* name;
    TreasureCountMap targets;
    bool isWin;
};

class AdventureLastTreasure : public AdventureRules,
                              public ::testing::WithParamInterface<LastTreasureCase> {};

TEST_P(AdventureLastTreasure, IsAWinEvenWhenNoGroupFitsAfterIt) {
    const LastTreasureCase& c = GetParam();
    AdventureGameSnapshotData snapshot =
        Snapshot(StripedBelowRowZero("1.######"), {Group({"#"}), Group({"##", "##"}), {}});
    rig.Start(LevelStart(CollectionLevel(c.targets, *snapshot.BoardMap), snapshot));

    rig.Place(0, Vector2Int(1, 0));

    ASSERT_TRUE(game().IsEnd());
    const std::vector<EventRecord> ends = rig.Events("end");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0].isWin, c.isWin);
    EXPECT_EQ(rig.base.log.Has("ShowGameWin"), c.isWin);
    // A win must be found before the lack of moves is: with a target of 1 no revival is offered,
    // with a target of 2 there is one offer.
    EXPECT_EQ(screen().revivalOffers, c.isWin ? 0 : 1);
}

// The last argument names each case in the test output; such names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Goals, AdventureLastTreasure,
                         ::testing::Values(LastTreasureCase{"TargetReached", {{1, 1}}, true},
                                           LastTreasureCase{"TargetShort", {{1, 2}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- levels won at once

std::shared_ptr<AdventureGameLevelConfig> LevelFromJson(std::string_view targets) {
    // Doubled braces are literal ones for the formatter, and {0} takes the targets text. That text
    // must bring its own trailing comma, as the Map key follows directly; an empty text leaves the
    // key out altogether.
    const std::string text = fmt::format(
        R"({{"Level":3,"WinCondition":1,{0}"Map":{{"Grid":[[false]],"extData":[[{{"ItemId":0}}]],"Width":1,"Height":1}}}})",
        targets);
    auto level = Json::ToObject<AdventureGameLevelConfig>(text);
    if (!level) throw std::logic_error("no level");
    auto board = std::make_shared<AdventureGameLevelConfig>(std::move(*level));
    // The 1 x 1 map in the text only serves the parsing; the level is played on an empty 8 x 8
    // board.
    board->Map = std::make_shared<BlockDataMapExtra>(Board8({}));
    return board;
}

// The level is made by a plain function, so it is built when the test runs and not while the cases
// are registered. The lambdas below convert to that pointer because they capture nothing.
struct NoGoalCase {
    const char* name;
    std::shared_ptr<AdventureGameLevelConfig> (*level)();
};

class AdventureWithoutGoal : public AdventureRules,
                             public ::testing::WithParamInterface<NoGoalCase> {};

TEST_P(AdventureWithoutGoal, IsWonAtTheFirstWinTestAndItsRatioStaysFinite) {
    rig.Start(LevelStart(GetParam().level()));

    // Nothing is asked for, so the share done is 1 rather than a division by zero.
    EXPECT_EQ(game().GetCompleteRatio(), 1.0F);
    // One frame is enough for the win; no group has been placed.
    rig.Frame();

    EXPECT_TRUE(game().IsEnd());
    EXPECT_TRUE(rig.base.log.Has("ShowGameWin"));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AdventureWithoutGoal,
    ::testing::Values(NoGoalCase{"TargetScoreZero", [] { return ScoreLevel(0); }},
                      NoGoalCase{"TargetScoreMissing", [] { return ScoreLevel(-1); }},
                      NoGoalCase{"NoTargetCollections",
                                 [] { return CollectionLevel({}, Board8({})); }},
                      NoGoalCase{"TargetCollectionsNull",
                                 [] { return LevelFromJson(R"("TargetCollections":null,)"); }},
                      NoGoalCase{"TargetCollectionsAbsent", [] { return LevelFromJson(""); }},
                      NoGoalCase{"TargetCountsOfZero",
                                 [] {
                                     // A listed treasure with a target of zero is met with none
                                     // collected, just like an empty list.
                                     return CollectionLevel({{4, 0}}, Board8({}));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- completion ratio

TEST_F(AdventureRules, TheRatioOfAScoreLevelRunsFromZeroToOne) {
    rig.Start(LevelStart(ScoreLevel(40)));
    EXPECT_EQ(game().GetCompleteRatio(), 0.0F);

    // 10 of 40 is 0.25, which a float holds exactly, so comparing for equality works here.
    game().AddScore(10, false);
    EXPECT_EQ(game().GetCompleteRatio(), 0.25F);
    // Uncapped, 110 of 40 would be 2.75; the score stops at the target and the ratio at 1.
    game().AddScore(100, false);
    EXPECT_EQ(game().GetCompleteRatio(), 1.0F);
}

TEST_F(AdventureRules, TheRatioOfACollectionLevelCountsEveryTreasureCollected) {
    AdventureGameSnapshotData snapshot = Snapshot(Board8({}), Singles());
    // Six of treasure 1 and none of treasure 2, against targets of three each. The ratio compares
    // totals, 6 of 6.
    snapshot.TreasureCollections = {{1, 6}};
    rig.Start(LevelStart(CollectionLevel({{1, 3}, {2, 3}}, Board8({})), snapshot));

    EXPECT_EQ(game().GetCompleteRatio(), 1.0F);
    rig.Frame();
    // Winning looks at each target separately, and treasure 2 is still short, so a full ratio does
    // not end the level.
    EXPECT_FALSE(game().IsEnd());
}

// --- Init and resuming

TEST_F(AdventureRules, ANewLevelShowsItsGoalFromZeroAndItsGeneratorSharesTheCounter) {
    rig.Start(LevelStart(CollectionLevel({{1, 3}}, Board8({"1"}))));

    ASSERT_EQ(screen().collectTargets.size(), 1U);
    EXPECT_EQ(screen().collectTargets[0].first, (TreasureCountMap{{1, 3}}));
    // A new level hands over no saved counts; the resumed level in the next test has a map in this
    // place.
    EXPECT_FALSE(screen().collectTargets[0].second);
    EXPECT_TRUE(screen().scoreTargets.empty());
    // Compares addresses: the generator sees the game's own counter, so later counts reach it
    // without being passed on.
    EXPECT_EQ(rig.factory.counter, &game().TreasureCollections());
    EXPECT_EQ(rig.factory.level, game().levelConfig());
    // The level's prepared board with its treasure markers.
    ASSERT_NE(rig.base.board.PieceAt(Vector2Int(0, 0)), nullptr);
    ASSERT_NE(rig.base.board.PieceAt(Vector2Int(0, 0))->treasure, nullptr);
    EXPECT_EQ(rig.base.board.PieceAt(Vector2Int(0, 0))->treasure->ItemId(), 1);
}

TEST_F(AdventureRules, AResumedCollectionLevelGoesOnWithItsCountsAndCounters) {
    AdventureGameSnapshotData snapshot = Snapshot(Board8({"#"}), Singles());
    snapshot.TreasureCollections = {{1, 2}, {8, 1}};
    snapshot.Combo = 2;
    snapshot.ComboMissPlaceCount = 1;
    snapshot.RevivalCount = 1;
    snapshot.PlaceCount = 17;
    snapshot.GenerateBlockCount = 6;
    rig.Start(LevelStart(CollectionLevel({{1, 3}}, Board8({})), snapshot));

    ASSERT_EQ(screen().collectTargets.size(), 1U);
    // Treasure 8 is not among the targets, yet its saved count is restored and shown with the
    // rest.
    EXPECT_EQ(screen().collectTargets[0].second, (TreasureCountMap{{1, 2}, {8, 1}}));
    EXPECT_EQ(rig.factory.counter->Get(1), 2);
    EXPECT_EQ(game().ComboCount(), 2);
    EXPECT_EQ(game().ComboMissPlaceCount(), 1);
    EXPECT_EQ(game().RevivalCount(), 1);
    EXPECT_EQ(game().PlaceCount(), 17);
    EXPECT_EQ(game().GenerateBlockCount(), 6);
    // The level's own map is empty, so the one occupied cell shows that the board came from the
    // snapshot.
    EXPECT_EQ(game().blockDataMap()->SetCount(), 1);
    EXPECT_FALSE(game().IsNewGame());
}

TEST_F(AdventureRules, AResumedScoreLevelShowsAndKeepsItsSavedScore) {
    AdventureGameSnapshotData snapshot = Snapshot(Board8({}), Singles());
    snapshot.CurrentScore = 40;
    rig.Start(LevelStart(ScoreLevel(100), snapshot));

    // One call carries both numbers, the target first and then the saved score.
    EXPECT_EQ(screen().scoreTargets, (std::vector<std::pair<int, int>>{{100, 40}}));
    EXPECT_EQ(game().CurrentScore(), 40);
    EXPECT_TRUE(screen().collectTargets.empty());
}

TEST_F(AdventureRules, InitWithoutALevelFailsAndASecondInitKeepsTheLevel) {
    engine::Task<void> without = game().Init(GameStateAdventureSerializableData{});
    ASSERT_TRUE(without.IsCompleted());
    // The failure is kept in the finished task and comes out when the result is asked for.
    EXPECT_THROW(without.GetResult(), std::invalid_argument);
    // The failed attempt leaves the game as it was created, so the same game can be started
    // properly below.
    EXPECT_EQ(game().State(), GameState::Created);

    const auto level = ScoreLevel(100);
    rig.Start(LevelStart(level));
    engine::Task<void> again = game().Init(LevelStart(ScoreLevel(5)));
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_THROW(again.GetResult(), std::logic_error);
    // Compares the pointers, so the level must be the very object of the first Init and not an
    // equal copy.
    EXPECT_EQ(game().levelConfig(), level);
}

// --- the save record and the records

TEST_F(AdventureRules, TheSaveRecordHoldsTheLevelAsItIs) {
    rig.Start(LevelStart(CollectionLevel({{1, 5}}, Board8({".1######", "#"}))));

    rig.Place(0, Vector2Int(0, 0));
    const AdventureGameSnapshotData snapshot = game().GetSnapshot();

    EXPECT_EQ(snapshot.TreasureCollections, (TreasureCountMap{{1, 1}}));
    // Row 0 has been cleared, and the single cell drawn in row 1 remains.
    EXPECT_EQ(snapshot.BoardMap->SetCount(), 1);
    EXPECT_EQ(snapshot.Combo, 0);
    EXPECT_EQ(snapshot.PlaceCount, 1);
    EXPECT_EQ(snapshot.GenerateBlockCount, 1);
    ASSERT_TRUE(snapshot.BlockGroupDatas);
    // A used slot stays in the list as a null entry, so the others keep their positions. Slot 1
    // holds the same group object as the running game.
    EXPECT_EQ((*snapshot.BlockGroupDatas)[0], nullptr);
    EXPECT_EQ((*snapshot.BlockGroupDatas)[1], (*game().BlockGroupDataArray())[1]);
    // The screen stored it under the level's key as it was then.
    EXPECT_EQ(screen().savedTexts.back(), Json::ToJson(snapshot));
}

TEST_F(AdventureRules, EveryRecordCarriesTheLevelAndTheLevelsScore) {
    AdventureGameSnapshotData snapshot =
        Snapshot(StripedBelowRowZero("#.######"), {Group({"#"}), Group({"##", "##"}), {}});
    snapshot.CurrentScore = 30;
    // After the clear, row 0 is empty and offers room for this flat group of three, which the
    // other rows do not.
    rig.base.script.revivalSets.push_back({Group({"###"}), {}, {}});
    rig.Start(LevelStart(ScoreLevel(500, *snapshot.BoardMap), snapshot));

    // Completes row 0 for 1 + 10 points on top of the saved 30. The square left in slot 1 fits
    // nowhere, so the game ends without a win, far below the target of 500.
    rig.Place(0, Vector2Int(1, 0));
    ASSERT_TRUE(game().IsEnd());
    game().Revival();
    // The revival is recorded when the bus delivers it, which takes another frame.
    rig.Frame();

    std::vector<std::string> kinds;
    for (const EventRecord& record : rig.events) {
        kinds.push_back(record.kind);
        EXPECT_EQ(record.gameType, Velmora::scripts::Constant::GameType::Adventure);
        EXPECT_EQ(record.adventureId, 7);
        EXPECT_EQ(record.adventureLevel, 12);
        EXPECT_EQ(record.playTimes, 0);
        EXPECT_FALSE(record.isHighestScore);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"start", "place", "clear", "end", "revival"}));
    // The place record shows 0, while the later ones carry 30 + 1 + 10 = 41, also after the
    // revival.
    EXPECT_EQ(rig.Events("place")[0].score, 0);
    EXPECT_EQ(rig.Events("clear")[0].score, 41);
    EXPECT_EQ(rig.Events("end")[0].score, 41);
    EXPECT_EQ(rig.Events("revival")[0].score, 41);
}

}  // namespace
}  // namespace game_test
