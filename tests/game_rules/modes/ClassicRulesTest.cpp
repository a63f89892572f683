// Classic rules: placement and line-clear points, combo shakes, the cleared-board celebration,
// the best-score flags, the play counter, Init and the save record.

#include "engine/async/TaskCanceled.h"
#include "game_rules/PlayLimits.h"
#include "game_rules/modes/fakes/ModeRig.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include <stdexcept>

namespace game_test {
namespace {

namespace Json = JsonConvertHelper;

// A resumed Classic game: this board, these slots, score and combo.
GameStateClassicSerializableData ClassicResume(const BlockDataMapExtra& board,
                                               BlockGroupDataList slots, int score = 0,
                                               int combo = -1) {
    // The default combo of -1 means that no combo runs, so the first clear after it counts as turn
    // one. The slots come in by value, but the groups in them are shared pointers, so a test that
    // keeps its own list can still compare groups by address after the game has used them.
    GameStateClassicSerializableData data = GameRig::Resume(board, std::move(slots));
    data.Snapshot->CurrentScore = score;
    data.Snapshot->Combo = combo;
    return data;
}

// Horizontal pairs fit nowhere on it.
BlockDataMapExtra Striped() {
    // The even columns are full and the odd ones empty, so two free cells never lie side by side,
    // while a single cell still fits. The full columns do not score when a cell lands in column 1:
    // the record-break test below expects 49 + 1 = 50 from such a placement.
    return Board8({"#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.",
                   "#.#.#.#.", "#.#.#.#."});
}

// Each call builds new groups, so a test that compares slots by address has to keep the list it
// handed to the game.
BlockGroupDataList Singles() {
    return {Group({"#"}), Group({"#"}), Group({"#"})};
}

class ClassicRules : public ::testing::Test {
  protected:
    ClassicRig rig;
    // Reads rig.game at each call, so it follows a test that replaces the game. It must not be
    // called after rig.ThrowAway(); such tests check the screen and the board instead.
    BlockGameClassic& game() { return *rig.game; }
    FakeClassicScreen& screen() { return rig.screen; }
};

// --- line-clear gains and shakes

struct GainCase {
    const char* name;
    // Board and shape are functions, so each case builds its own objects when its test runs and no
    // two cases share a group.
    BlockDataMapExtra (*board)();
    std::shared_ptr<BlockGroupData<>> (*shape)();  // placed with its anchor on (0, 0)
    int lines;
    int turn;  // the clearing turn's place in its combo, from 1
    int gain;
    // Empty means that the turn must not shake at all; {0} is one shake of strength zero, which is
    // a different result.
    std::vector<int> shakes;
};

class ClassicGain : public ClassicRules, public ::testing::WithParamInterface<GainCase> {};

// Resuming one turn before the clear reaches any place in a combo with a single placement. In the
// six-line case the combo 4 - 2 = 2 is restored, nine cells add 9 and the gain adds 1200, so 1000
// becomes 2209. Each board in the table is also emptied at more than 200 points, so the
// celebration runs here too, and the exact score shows that it adds nothing.
TEST_P(ClassicGain, LinesAndComboTurnGiveTheTabledGainAndShake) {
    const GainCase& c = GetParam();
    // Two cells stay in their slots, so the measured placement does not use up the set and no new
    // one is dealt.
    BlockGroupDataList slots = {c.shape(), Group({"#"}), Group({"#"})};
    // The table holds the line gain alone; the points for the placed cells come from the shape and
    // are added separately below.
    const int cells = slots[0]->BlocksData()->SetCount();
    // Resumed with the combo of the turn before.
    rig.Start(ClassicResume(c.board(), slots, 1000, c.turn - 2));

    rig.Place(0, Vector2Int(0, 0));

    // Fatal on purpose, since the next line indexes the list. One placement makes one
    // presentation, however many lines it clears.
    ASSERT_EQ(rig.base.ui.presentations.size(), 1U);
    const PresentationRecord& shown = rig.base.ui.presentations[0];
    EXPECT_EQ(static_cast<int>(shown.rows.size() + shown.columns.size()), c.lines);
    EXPECT_EQ(shown.scoreAdd, c.gain);
    // The presentation counts the combo from zero: turn 1 shows 0, which is the restored -1 raised
    // by one.
    EXPECT_EQ(shown.comboCount, c.turn - 1);
    // The gain is in the score before the presentation is made.
    EXPECT_EQ(screen().scoresAtPresentation, std::vector<int>{1000 + cells + c.gain});
    EXPECT_EQ(game().Score(), 1000 + cells + c.gain);
    // Compares the whole list, so a second shake, for example from the celebration, would fail as
    // well as a wrong strength.
    EXPECT_EQ(rig.base.ui.shakes, c.shakes);
}

// Cells and rows left out of the text are empty, so the only gap in row 0 is (0, 0) and one cell
// completes it.
BlockDataMapExtra OneRow() {
    return Board8({".#######"});
}
BlockDataMapExtra TwoRows() {
    return Board8({".#######", ".#######"});
}
BlockDataMapExtra ThreeRows() {
    return Board8({".#######", ".#######", ".#######"});
}
// Rows 0 and 1 lack columns 0 and 1, and those columns lack rows 0 and 1. The same 2x2 hole
// therefore finishes all four lines in one placement.
BlockDataMapExtra TwoRowsTwoColumns() {
    return Board8({"..######", "..######", "##", "##", "##", "##", "##", "##"});
}
BlockDataMapExtra ThreeRowsTwoColumns() {
    return Board8({"..######", "..######", "..######", "##", "##", "##", "##", "##"});
}
// The 3x3 hole in the corner belongs to three rows and three columns at once, so nine cells
// complete six lines.
BlockDataMapExtra ThreeRowsThreeColumns() {
    return Board8({"...#####", "...#####", "...#####", "###", "###", "###", "###", "###"});
}
std::shared_ptr<BlockGroupData<>> Cell() {
    return Group({"#"});
}
// Each string is one row of the shape, so this bar stands upright and fills column 0 of both rows.
std::shared_ptr<BlockGroupData<>> Bar2() {
    return Group({"#", "#"});
}
std::shared_ptr<BlockGroupData<>> Bar3() {
    return Group({"#", "#", "#"});
}
std::shared_ptr<BlockGroupData<>> Square2() {
    return Group({"##", "##"});
}
// Two cells wide and three high, to match the hole of three rows and two columns.
std::shared_ptr<BlockGroupData<>> Block2x3() {
    return Group({"##", "##", "##"});
}
std::shared_ptr<BlockGroupData<>> Square3() {
    return Group({"###", "###", "###"});
}

// Each gain is a base for the number of lines times the turn: 10, 20, 60, 120, 200 and 300 for one
// to six lines. Four lines on the second turn give 120 * 2 = 240, six on the fourth 300 * 4 =
// 1200. The shake starts at the third turn with strength turn - 3, whatever the number of lines. A
// new row has to keep both rules.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassicGain,
    ::testing::Values(
        GainCase{"OneLineFirstTurn", OneRow, Cell, 1, 1, 10, {}},
        GainCase{"OneLineSecondTurn", OneRow, Cell, 1, 2, 20, {}},
        GainCase{"OneLineThirdTurnShakesZero", OneRow, Cell, 1, 3, 30, {0}},
        GainCase{"OneLineFifthTurnShakesTwo", OneRow, Cell, 1, 5, 50, {2}},
        GainCase{"TwoLines", TwoRows, Bar2, 2, 1, 20, {}},
        GainCase{"ThreeLines", ThreeRows, Bar3, 3, 1, 60, {}},
        GainCase{"ThreeLinesThirdTurn", ThreeRows, Bar3, 3, 3, 180, {0}},
        GainCase{"TwoRowsTwoColumnsSecondTurn", TwoRowsTwoColumns, Square2, 4, 2, 240, {}},
        GainCase{"ThreeRowsTwoColumns", ThreeRowsTwoColumns, Block2x3, 5, 1, 200, {}},
        GainCase{
            "ThreeRowsThreeColumnsFourthTurn", ThreeRowsThreeColumns, Square3, 6, 4, 1200, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the combo grows by play instead of being restored. The last clear empties the board, but at
// 155 points that is below the celebration's limit, so nothing else mixes into the lists.
TEST_F(ClassicRules, ConsecutiveClearingTurnsRaiseTheGainAndShakeFromTheThird) {
    rig.Start(ClassicResume(Board8({".#######", ".#######", ".#######", ".#######", ".#######"}),
                            Singles()));

    std::vector<int> gains;
    for (int row = 0; row < 5; ++row) {
        // Rows 0 to 2 use up the three slots; rows 3 and 4 take slots 0 and 1 of the set dealt
        // after them, which must hold single cells again for the sum below.
        rig.Place(row % 3, Vector2Int(0, row));
        gains.push_back(rig.base.ui.presentations.back().scoreAdd);
    }

    EXPECT_EQ(gains, (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(rig.base.ui.shakes, (std::vector<int>{0, 1, 2}));
    // Five single cells and the gains.
    EXPECT_EQ(game().Score(), 5 + 150);
}

// --- scores at the top of the range

TEST_F(ClassicRules, ScoreAndComboNearTheIntsTopStopAtTheLimitInsteadOfWrapping) {
    // Resumed with score and combo near INT_MAX (kept in memory, as a save from an older version
    // could have held them): a clearing placement must neither overflow the gain nor the score.
    constexpr int nearTop = std::numeric_limits<int>::max() - 3;
    // The gain is the first value at risk, as ten points are multiplied by a turn close to
    // INT_MAX; adding that gain to a score already near the top is the second.
    rig.Start(ClassicResume(Board8({".#######"}), Singles(), nearTop, nearTop));
    rig.Place(0, Vector2Int(0, 0));
    EXPECT_EQ(game().Score(), PlayLimits::MaxCount);
    EXPECT_EQ(rig.base.ui.presentations.back().scoreAdd, PlayLimits::MaxCount);
    // No line is completed here, so only the cell's point is added. This covers the other way into
    // the score, which has to hold at the limit too.
    rig.Place(1, Vector2Int(5, 5));
    EXPECT_EQ(game().Score(), PlayLimits::MaxCount);
}

// --- placement points and combo breaks

TEST_F(ClassicRules, APlacementAddsItsCellCountAndTellsTheScreenTheTotal) {
    // The last slot is a null group, an empty slot. Neither shape completes a line on the empty
    // board, so only cell points count: 20 + 4 = 24, then 24 + 9 = 33.
    rig.Start(
        ClassicResume(Board8({}), {Group({"##", "##"}), Group({"###", "###", "###"}), {}}, 20));

    rig.Place(0, Vector2Int(0, 0));
    rig.Place(1, Vector2Int(4, 4));

    // Each pair holds the points just added and the total after them, so the screen needs no sum
    // of its own.
    EXPECT_EQ(screen().addScores, (std::vector<std::pair<int, int>>{{4, 24}, {9, 33}}));
    EXPECT_EQ(game().Score(), 33);
    EXPECT_TRUE(rig.base.ui.presentations.empty());
}

TEST_F(ClassicRules, AComboBrokenByMissesStopsTheScoreShine) {
    // Resumes in the middle of a combo. Two placements without a clear leave it alive; the third
    // ends it, sets the count back to -1 and tells the screen once.
    rig.Start(ClassicResume(Board8({}), Singles(), 0, 2));

    rig.Place(0, Vector2Int(0, 0));
    rig.Place(1, Vector2Int(2, 2));
    EXPECT_EQ(screen().scoreShineStops, 0);
    rig.Place(2, Vector2Int(4, 4));

    EXPECT_EQ(screen().scoreShineStops, 1);
    EXPECT_EQ(game().ComboCount(), -1);
}

// --- the cleared board

struct ClearedBoardCase {
    // The limit applies to the score after the clear: 188 + 11 = 199 stays below it, 189 + 11 =
    // 200 reaches it.
    int scoreBefore;  // the clear adds 1 for the cell and 10 for the line
    bool celebrated;
};

class ClassicClearedBoard : public ClassicRules,
                            public ::testing::WithParamInterface<ClearedBoardCase> {};

TEST_P(ClassicClearedBoard, IsCelebratedFromTwoHundredPointsOnWithoutPoints) {
    const ClearedBoardCase& c = GetParam();
    rig.Start(ClassicResume(Board8({".#######"}), Singles(), c.scoreBefore));
    // Init fades the empty cells in and out as well, and it writes to the log. Both are emptied
    // here so that the counts and positions below belong to the placement alone.
    rig.base.pool.fades.clear();
    rig.base.log.Clear();

    rig.Place(0, Vector2Int(0, 0));

    const int score = c.scoreBefore + 11;
    EXPECT_EQ(game().Score(), score);
    EXPECT_EQ(game().blockDataMap()->SetCount(), 0);
    if (c.celebrated) {
        // Without this fatal check a missing celebration would lead to an index into an empty
        // list.
        ASSERT_EQ(screen().praises.size(), 1U);
        EXPECT_EQ(screen().praises[0].first, PraiseType::Unbelievable);
        EXPECT_EQ(screen().praises[0].second, Vector2(0.0F, 0.0F));
        // The whole board fills and empties again, after the lines' presentation.
        EXPECT_EQ(rig.base.pool.fades.size(), 2U * 64U);
        EXPECT_LT(rig.base.log.IndexOf("Presentation.Done"),
                  rig.base.log.IndexOf("ShowPraiseText"));
        // The clear's save follows the celebration.
        EXPECT_NE(rig.base.log.IndexOf("SaveGame", rig.base.log.IndexOf("ShowPraiseText")),
                  CallLog::npos);
    } else {
        EXPECT_TRUE(screen().praises.empty());
        EXPECT_TRUE(rig.base.pool.fades.empty());
    }
    // Holds in both cases: the pieces that the celebration puts on the board must be gone again,
    // since the game's own map has no cells.
    EXPECT_EQ(rig.base.board.PieceCount(), 0);
    EXPECT_EQ(game().State(), BlockGameBase::GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Threshold, ClassicClearedBoard,
                         ::testing::Values(ClearedBoardCase{188, false},
                                           ClearedBoardCase{189, true}),
                         [](const auto& info) {
                             return "ScoreBefore" + std::to_string(info.param.scoreBefore);
                         });

TEST_F(ClassicRules, AShutDownDuringTheCelebrationEndsItQuietly) {
    rig.Start(ClassicResume(Board8({".#######"}), Singles(), 189));
    // Drop leaves the turn unfinished, unlike Place, so the test can stop the clock in the middle
    // of the celebration.
    rig.Drop(0, Vector2Int(0, 0));
    // Into the fill: the presentation, the 200 ms pause and a little of the fade.
    rig.Run(std::chrono::milliseconds(700));
    // Proves that the celebration is under way; otherwise the checks after the shutdown would pass
    // without testing anything.
    ASSERT_EQ(screen().praises.size(), 1U);
    const std::size_t saves = screen().savedTexts.size();

    rig.ThrowAway();
    // Leaves ample time for anything still waiting to resume. A continuation that outlived the
    // game would show up as an extra save or as pieces left on the board.
    rig.Run(std::chrono::milliseconds(2000));

    EXPECT_EQ(screen().savedTexts.size(), saves);
    EXPECT_EQ(rig.base.board.PieceCount(), 0);
}

TEST_F(ClassicRules, ABoardThatKeepsCellsIsNotCelebratedWhateverTheScore) {
    // The cell at (0, 1) is in neither the cleared row nor a full column, so it survives, and a
    // score far above 200 makes no difference.
    rig.Start(ClassicResume(Board8({".#######", "#"}), Singles(), 5000));

    rig.Place(0, Vector2Int(0, 0));

    EXPECT_TRUE(screen().praises.empty());
    EXPECT_EQ(game().blockDataMap()->SetCount(), 1);
}

// --- best score flags and the play counter

struct FlagsCase {
    const char* name;
    // Without a value the case is a new game; otherwise it is the save to resume from. The fields
    // below are the expected results.
    std::optional<ClassicGameSnapshotData> snapshot;
    int score, playTimes, bestScoreAtStart;
    bool hasRecordBreak;
};

// The counter 9 and the best score 30 differ from the store's 12 and the screen's 80, so a value
// taken from the wrong source cannot pass.
ClassicGameSnapshotData SavedFlags() {
    ClassicGameSnapshotData snapshot;
    snapshot.BoardMap = std::make_shared<BlockDataMapExtra>(Board8({}));
    snapshot.BlockGroupDatas = Singles();
    snapshot.CurrentScore = 42;
    snapshot.BestScoreAtStart = 30;
    snapshot.HasRecordBreak = true;
    snapshot.PlayTimes = 9;
    return snapshot;
}

class ClassicFlags : public ClassicRules, public ::testing::WithParamInterface<FlagsCase> {};

// The store holds the counter 12 and the screen shows the best score 80.
TEST_P(ClassicFlags, ComeFromTheStoreForANewGameAndFromTheSaveForAResumedOne) {
    const FlagsCase& c = GetParam();
    rig.base.account.playClassicGameCount = 12;
    // Set before Init, as a new game starts from this value. A resumed game has to replace it with
    // the one in its save.
    game().SetBestScoreAtStart(80);
    GameStateClassicSerializableData data;
    data.Snapshot = c.snapshot;
    rig.Start(data);

    EXPECT_EQ(game().Score(), c.score);
    EXPECT_EQ(game().PlayTimes(), c.playTimes);
    EXPECT_EQ(game().BestScoreAtStart(), c.bestScoreAtStart);
    // The record is the best score at the start, not the running one: the resumed game has 42
    // points and still reports 30.
    EXPECT_EQ(game().GetHighestScoreRecord(), c.bestScoreAtStart);
    EXPECT_EQ(game().HasRecordBreak(), c.hasRecordBreak);
    EXPECT_EQ(screen().updateScores, std::vector<int>{c.score});
    // The new game's first set is saved during Init: that save, like every later one, carries
    // the game's own counter and flags, for a game killed before its first move.
    if (!c.snapshot) {
        // Keeps the loop below from passing on an empty list. A resumed game already has its set,
        // so no save is demanded of it.
        ASSERT_FALSE(screen().savedTexts.empty());
    }
    for (const std::string& text : screen().savedTexts) {
        const auto saved = Json::ToObject<ClassicGameSnapshotData>(text);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->PlayTimes, c.playTimes);
        EXPECT_EQ(saved->CurrentScore, c.score);
        EXPECT_EQ(saved->BestScoreAtStart, c.bestScoreAtStart);
        EXPECT_EQ(saved->HasRecordBreak, c.hasRecordBreak);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ClassicFlags,
                         ::testing::Values(FlagsCase{"New", std::nullopt, 0, 12, 80, false},
                                           FlagsCase{"Resumed", SavedFlags(), 42, 9, 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassicRules, ARecordBreakReachesTheSaveAndTheEndRecord) {
    GameStateClassicSerializableData data =
        ClassicResume(Striped(), {Group({"#"}), Group({"##"}), {}}, 49);
    // The score equals the best score, so the single point of the next placement is the first to
    // beat it.
    data.Snapshot->BestScoreAtStart = 49;
    data.Snapshot->PlayTimes = 3;
    rig.Start(data);

    // Fills one gap and leaves only the pair, which fits nowhere, so the same turn breaks the
    // record and ends the game.
    rig.Place(0, Vector2Int(1, 0));

    EXPECT_TRUE(game().HasRecordBreak());
    const auto saved = Json::ToObject<ClassicGameSnapshotData>(screen().savedTexts.back());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->HasRecordBreak);
    const std::vector<EventRecord> ends = rig.Events("end");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].isHighestScore);
    EXPECT_EQ(ends[0].playTimes, 3);
    EXPECT_EQ(ends[0].score, 50);
}

TEST_F(ClassicRules, TheFirstGameOverCountsTheGameAndTheOneAfterARevivalDoesNot) {
    rig.base.account.playClassicGameCount = 6;
    // The set dealt by the revival: the cell allows one move, and the pair is then stuck, which
    // brings the second game over.
    rig.base.script.revivalSets.push_back({Group({"#"}), Group({"##"}), {}});
    GameStateClassicSerializableData data = ClassicResume(Striped(), {Group({"##"}), {}, {}});
    data.Snapshot->PlayTimes = 6;
    rig.Start(data);

    // The only group fits nowhere, so the first frame finds the game lost without a move.
    rig.Frame();
    ASSERT_TRUE(game().IsEnd());
    EXPECT_EQ(rig.base.account.playClassicGameCount, 7);
    EXPECT_EQ(screen().scoreShineStops, 1);
    EXPECT_EQ(screen().revivalOffers, 1);
    // The running game keeps the count it started with.
    EXPECT_EQ(game().PlayTimes(), 6);

    game().Revival();
    rig.Place(0, Vector2Int(1, 0));

    ASSERT_TRUE(game().IsEnd());
    // Still 7, as the game was counted at its first end. The score shine stops at both ends, but a
    // revival is offered only once.
    EXPECT_EQ(rig.base.account.playClassicGameCount, 7);
    EXPECT_EQ(screen().scoreShineStops, 2);
    EXPECT_EQ(screen().revivalOffers, 1);
}

TEST_F(ClassicRules, AResumedGameThatWasRevivedCountsNothingAtItsGameOver) {
    GameStateClassicSerializableData data = ClassicResume(Striped(), {Group({"##"}), {}, {}});
    // The revival happened before the save, so the restored count alone has to stop both the
    // counter and a second offer.
    data.Snapshot->RevivalCount = 1;
    rig.Start(data);

    rig.Frame();

    ASSERT_TRUE(game().IsEnd());
    EXPECT_EQ(rig.base.account.playClassicGameCount, 0);
    EXPECT_EQ(screen().scoreShineStops, 1);
    EXPECT_EQ(screen().revivalOffers, 0);
}

// --- Init

TEST_F(ClassicRules, EveryInitEndsByFillingTheEmptyCellsAndEmptyingThemAgain) {
    // Row 0 is full in the save and stays: Init restores the board without clearing lines, so 8 +
    // 1 pieces remain and 64 - 9 = 55 cells are empty.
    rig.Start(ClassicResume(Board8({"########", "#"}), Singles(), 7));

    // 55 empty cells, each faded in and out; the restored pieces stay.
    EXPECT_EQ(rig.base.pool.fades.size(), 2U * 55U);
    EXPECT_EQ(rig.base.board.PieceCount(), 9);
    EXPECT_EQ(game().State(), BlockGameBase::GameState::Started);
}

TEST_F(ClassicRules, AGameDroppedDuringItsStartEffectEndsInitAsCancelled) {
    // Calls Init directly to keep its task, whose state and result are checked below.
    engine::Task<void> init = game().Init(ClassicResume(Board8({"#"}), Singles()));
    rig.Run(std::chrono::milliseconds(300));
    ASSERT_FALSE(init.IsCompleted());
    // The score is shown before the fades end, so the later check for one entry means that nothing
    // was sent after the game had gone.
    ASSERT_EQ(screen().updateScores.size(), 1U);

    // The game goes while its Init still waits for the board view's fades.
    rig.ThrowAway();
    rig.Run(std::chrono::milliseconds(2000));

    ASSERT_TRUE(init.IsCompleted());
    EXPECT_THROW(init.GetResult(), engine::TaskCanceled);
    EXPECT_EQ(screen().updateScores.size(), 1U);
}

TEST_F(ClassicRules, InitWithoutTheClassicScreenFailsAndLeavesTheGameUnstarted) {
    // A second game replaces the rig's own and gets a board and a UI, but not the Classic screen
    // that Init requires.
    rig.game = std::make_unique<BlockGameClassic>(rig.Context());
    rig.game->SetBoard(rig.base.board);
    rig.game->SetUI(rig.screen);

    engine::Task<void> init = rig.game->Init({});

    // The failure does not leave the Init call itself; it stays in the finished task and is thrown
    // by GetResult.
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_THROW(init.GetResult(), std::logic_error);
    EXPECT_EQ(rig.game->State(), BlockGameBase::GameState::Created);
}

// --- the save record and the records

TEST_F(ClassicRules, TheSaveRecordCopiesTheSlotsAsTheyWereAndRoundTrips) {
    // Kept here so that the snapshot's slots can be compared with the very groups the game was
    // given.
    BlockGroupDataList slots = Singles();
    GameStateClassicSerializableData data = ClassicResume(Board8({"###"}), slots, 15, 0);
    data.Snapshot->PlayTimes = 2;
    data.Snapshot->BestScoreAtStart = 90;
    data.Snapshot->PlaceCount = 11;
    data.Snapshot->RevivalCount = 1;
    rig.Start(data);

    rig.Place(0, Vector2Int(7, 7));
    const ClassicGameSnapshotData snapshot = game().GetSnapshot();
    // These two moves come after the snapshot. If it shared the slot list or the board with the
    // game, the checks below would see more empty slots and six cells instead of four.
    rig.Place(1, Vector2Int(6, 7));
    rig.Place(2, Vector2Int(5, 7));

    ASSERT_TRUE(snapshot.BlockGroupDatas);
    EXPECT_EQ(*snapshot.BlockGroupDatas, (BlockGroupDataList{nullptr, slots[1], slots[2]}));
    EXPECT_EQ(snapshot.BoardMap->SetCount(), 4);
    EXPECT_EQ(snapshot.CurrentScore, 16);
    EXPECT_EQ(snapshot.Combo, 0);
    // The placement cleared nothing, so it counts as one miss while the combo of 0 lives on.
    EXPECT_EQ(snapshot.ComboMissPlaceCount, 1);
    EXPECT_EQ(snapshot.RevivalCount, 1);
    EXPECT_EQ(snapshot.PlaceCount, 12);
    EXPECT_EQ(snapshot.PlayTimes, 2);
    EXPECT_EQ(snapshot.BestScoreAtStart, 90);
    EXPECT_EQ(snapshot.GenerateBlockCount, 1);

    // What the screen stored after the refill is the game as it is then, and it reads back.
    EXPECT_EQ(screen().savedTexts.back(), Json::ToJson(game().GetSnapshot()));
    const auto stored = Json::ToObject<ClassicGameSnapshotData>(screen().savedTexts.back());
    ASSERT_TRUE(stored);
    // The third placement used up the set, so a second one was dealt; three single cells took the
    // score from 15 to 18.
    EXPECT_EQ(stored->GenerateBlockCount, 2);
    EXPECT_EQ(stored->CurrentScore, 18);
}

TEST_F(ClassicRules, RecordsCarryThePlayCounterAndTheScoreAfterTheirPoints) {
    GameStateClassicSerializableData data = ClassicResume(Board8({".#######"}), Singles(), 100);
    data.Snapshot->PlayTimes = 5;
    rig.Start(data);

    rig.Place(0, Vector2Int(0, 0));

    const std::vector<EventRecord> places = rig.Events("place");
    const std::vector<EventRecord> clears = rig.Events("clear");
    ASSERT_EQ(places.size(), 1U);
    ASSERT_EQ(clears.size(), 1U);
    EXPECT_EQ(places[0].playTimes, 5);
    // The place record is made between the two additions: 100 + 1 for the cell, and only the clear
    // record has the ten points of the line, 111.
    EXPECT_EQ(places[0].score, 101);
    EXPECT_EQ(clears[0].playTimes, 5);
    EXPECT_EQ(clears[0].score, 111);
    for (const EventRecord& record : rig.events) {
        EXPECT_EQ(record.gameType, Velmora::scripts::Constant::GameType::Classic);
        EXPECT_EQ(record.adventureId, 0);
        EXPECT_EQ(record.adventureLevel, 0);
    }
}

TEST_F(ClassicRules, TheWinTestStaysFalse) {
    // Even a million points do not win: Classic ends only when no group fits, so the game goes on
    // and its complete ratio stays zero.
    rig.Start(ClassicResume(Board8({}), Singles(), 1000000));

    rig.Frame();

    EXPECT_EQ(game().State(), BlockGameBase::GameState::Playing);
    EXPECT_FALSE(game().CheckGameWin());
    EXPECT_EQ(game().GetCompleteRatio(), 0.0F);
}

}  // namespace
}  // namespace game_test
