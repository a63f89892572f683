/*
 * Follows a game from Init and StartGame through its frames to game over, revival and shutdown. A
 * game goes from Created to Init, Started and Playing; a placement leads through RoundSettle back
 * to Playing or on to End, and a revival returns from End to Playing. The tests step frames by
 * hand and compare the state with the calls logged by the fakes, the saved snapshots and the
 * records sent over the bus. Scripted generator sets and failures make each refill predictable.
 */
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "game_rules/fakes/GameRig.h"
#include "game_rules/game/AdventureUnlockGameTimes.h"
#include "support/ParamName.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace game_test {
namespace {

using Velmora::scripts::Constant::GameType;

// GetResult rethrows the exception that ended the task, so a failure inside Init can be compared
// by its message.
std::string ErrorOf(engine::Task<void>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A board where no group wider than one cell fits: every other column is full.
BlockDataMapExtra StripedBoard() {
    // Columns 0, 2, 4 and 6 hold 32 set cells, a number that later checks build on. These columns
    // are full lines from the start and still stay, because no placement completed them.
    return Board8({"#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.", "#.#.#.#.",
                   "#.#.#.#.", "#.#.#.#."});
}

TEST(BlockGameInit, SecondInitFailsWithTheStateNameAndChangesNothing) {
    GameRig rig;
    engine::Task<void> first = rig.InitOnly();
    rig.Frames(3);
    ASSERT_TRUE(first.IsCompleted());
    first.GetResult();
    ASSERT_EQ(rig.game->State(), GameState::Init);

    // The second call fails without waiting for a frame. It must not reach the generator, or the
    // first set would be replaced and the draw count would rise to 2.
    engine::Task<void> second = rig.InitOnly();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(ErrorOf(second), "BlockGame - Init failed. Current State:Init");
    EXPECT_EQ(rig.game->State(), GameState::Init);
    EXPECT_EQ(rig.game->GenerateBlockCount(), 1);
    EXPECT_EQ(rig.script.generateCalls, 1);
}

TEST(BlockGameInit, StartGameBeforeInitHasCompletedFails) {
    GameRig rig;
    engine::Task<void> init = rig.InitOnly();
    // Init needs frames to finish and none has run, so the game is still in Created and StartGame
    // must throw without queuing a start record.
    ASSERT_FALSE(init.IsCompleted());
    try {
        rig.game->StartGame();
        FAIL() << "StartGame did not fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "StartGame failed. Current state:Created");
    }
    EXPECT_EQ(rig.game->State(), GameState::Created);
    EXPECT_TRUE(rig.starts.empty());
}

TEST(BlockGameInit, NewGameDrawsAndSavesItsFirstSetWithoutRevealingIt) {
    GameRig rig;
    int inited = 0;
    rig.game->OnGameInited.Add([&] { ++inited; });
    // The board view takes two frames to build, and Init continues on the third.
    rig.board.initFrames = 2;
    engine::Task<void> init = rig.InitOnly();
    // Frames during the board view's build find the game in Created and do nothing.
    rig.Frames(2);
    EXPECT_EQ(rig.game->State(), GameState::Created);
    EXPECT_EQ(rig.script.generateCalls, 0);
    rig.Frame();
    ASSERT_TRUE(init.IsCompleted());
    init.GetResult();

    EXPECT_TRUE(rig.game->IsNewGame());
    // -1 is the value for no combo; a new game does not begin at 0.
    EXPECT_EQ(rig.game->ComboCount(), -1);
    EXPECT_EQ(rig.game->ComboMissPlaceCount(), 0);
    EXPECT_EQ(rig.game->RevivalCount(), 0);
    EXPECT_EQ(rig.game->PlaceCount(), 0);
    EXPECT_EQ(rig.game->GenerateBlockCount(), 1);
    EXPECT_EQ(rig.script.counts, std::vector<int>{3});
    // ShowBlocks is in the filter but not among the expected entries, which proves that the first
    // set is saved but not yet revealed.
    EXPECT_EQ(
        rig.log.Only({"Board.Init", "RefreshBlockGroups", "SaveGame", "ShowBlocks", "Sound.26"}),
        (std::vector<std::string>{"Board.Init", "RefreshBlockGroups", "SaveGame", "Sound.26"}));
    EXPECT_EQ(inited, 1);
    EXPECT_EQ(rig.game->State(), GameState::Init);
}

TEST(BlockGameInit, ResumedGameRestoresBoardCountersAndSlots) {
    GameRig rig;
    // The digit marks an occupied cell that carries an item: the 5 at {1, 1} comes back as ItemId
    // 5 in the model and as a treasure marker on the piece.
    BlockDataMapExtra board = Board8({"#.......", ".5......"});
    BlockGroupDataList slots{Group({"##"}), nullptr, Group({"#"})};
    GameStateClassicSerializableData data = GameRig::Resume(board, slots, 4);
    data.Snapshot->Combo = 2;
    data.Snapshot->ComboMissPlaceCount = 1;
    data.Snapshot->RevivalCount = 1;
    data.Snapshot->PlaceCount = 7;
    rig.Start(data);

    EXPECT_FALSE(rig.game->IsNewGame());
    EXPECT_EQ(rig.game->ComboCount(), 2);
    EXPECT_EQ(rig.game->ComboMissPlaceCount(), 1);
    EXPECT_EQ(rig.game->RevivalCount(), 1);
    EXPECT_EQ(rig.game->PlaceCount(), 7);
    EXPECT_EQ(rig.game->GenerateBlockCount(), 4);
    // Saved slots are taken over as they are, with their empty middle slot. Nothing is drawn, so
    // the draw count stays at 4 and there is nothing new to save.
    EXPECT_EQ(rig.script.generateCalls, 0);
    EXPECT_EQ(rig.game->BlockGroupDataArray()->at(0), slots[0]);
    EXPECT_EQ(rig.log.Count("SaveGame"), 0u);
    // Pieces for the occupied cells, with the treasure marker on its cell.
    EXPECT_EQ(rig.board.PieceCount(), 2);
    ASSERT_NE(rig.board.PieceAt({1, 1}), nullptr);
    ASSERT_NE(rig.board.PieceAt({1, 1})->treasure, nullptr);
    EXPECT_EQ(rig.board.PieceAt({1, 1})->treasure->ItemId(), 5);
    EXPECT_EQ(rig.board.PieceAt({0, 0})->treasure, nullptr);
    EXPECT_EQ(rig.game->blockDataMap()->GetExt({1, 1}).ItemId, 5);
}

TEST(BlockGameInit, SetDrawnForAResumedGameIsSavedWithItsCombo) {
    GameRig rig;
    // With no slot list in the snapshot, Init has to draw a set, unlike for a list whose slots are
    // empty.
    GameStateClassicSerializableData data = GameRig::Resume(Board8({"#"}), std::nullopt);
    data.Snapshot->Combo = 2;
    data.Snapshot->ComboMissPlaceCount = 1;
    rig.Start(data);
    ASSERT_EQ(rig.ui.saves.size(), 1u);
    // The save follows the draw inside Init, so board and counters must be restored before it.
    // Otherwise the new save would overwrite the player's combo with start values.
    EXPECT_EQ(rig.ui.saves[0].comboCount, 2);
    EXPECT_EQ(rig.ui.saves[0].comboMissPlaceCount, 1);
    EXPECT_TRUE(rig.ui.saves[0].board.At(0, 0));
}

TEST(BlockGameInit, InitWithoutBoardViewOrScreenFails) {
    GameRig rig;
    // A second game is built on the rig's services and given a screen but no board view. The check
    // comes before any waiting, so the error is there without a frame.
    GameContext context{rig.bus,  rig.eventPool, rig.sound, rig.account,
                        rig.pool, rig.factory,   {},        {}};
    TestGame game(context, rig.log);
    game.SetUI(rig.ui);
    engine::Task<void> init = game.Init({});
    EXPECT_EQ(ErrorOf(init), "BlockGame - Init failed. SetBoard and SetUI come first");
    EXPECT_EQ(game.State(), GameState::Created);
}

TEST(BlockGameInit, StartBoardThatCannotBeRestoredReportsARestoreErrorAndStaysCreated) {
    GameRig rig;
    // A saved board of another size than the game's.
    BlockDataMapExtra small = MapFromRows({"##", "#."}, 5, 5);
    engine::Task<void> init = rig.InitOnly(GameRig::Resume(small, std::nullopt));
    rig.Frames(3);
    ASSERT_TRUE(init.IsCompleted());
    try {
        init.GetResult();
        FAIL() << "Init did not fail";
    } catch (const GameRestoreError& e) {
        EXPECT_NE(
            std::string(e.what()).find("BlockGame - Init failed. start board cannot be restored"),
            std::string::npos);
    }
    EXPECT_EQ(rig.game->State(), GameState::Created);
    // Slots and model exist but the board is empty. The state stays Created, so StartGame refuses
    // to run on this half-built game.
    EXPECT_TRUE(rig.game->BlockGroupDataArray().has_value());
    EXPECT_TRUE(rig.game->blockDataMap()->Empty());
    EXPECT_THROW(rig.game->StartGame(), std::logic_error);
}

TEST(BlockGameInit, GeneratorFailureEndsInitAndKeepsTheGameCreated) {
    GameRig rig;
    // One scripted failure. The generator's own exception passes through Init, and neither the
    // draw count nor the save takes any notice of the failed draw.
    rig.script.failures = 1;
    engine::Task<void> init = rig.InitOnly();
    rig.Frames(3);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(ErrorOf(init), "scripted generator cannot build a set");
    EXPECT_EQ(rig.game->State(), GameState::Created);
    EXPECT_EQ(rig.game->GenerateBlockCount(), 0);
    EXPECT_EQ(rig.log.Count("SaveGame"), 0u);
}

// Number of slots in the save and number of groups that should be left once the list has been
// brought to three.
struct SlotLengthCase {
    std::size_t stored;
    int groups;
};

class RestoredSlotLength : public ::testing::TestWithParam<SlotLengthCase> {};

TEST_P(RestoredSlotLength, AlwaysBecomesThreeSlots) {
    GameRig rig;
    BlockGroupDataList slots;
    for (std::size_t i = 0; i < GetParam().stored; ++i)
        slots.push_back(Group({"#"}));
    engine::ScopedLogCapture logs;
    // Two stored groups gain an empty third slot, four lose the last one, and an empty list
    // becomes three empty slots that the first frame refills.
    rig.Start(GameRig::Resume(Board8({}), slots));
    ASSERT_EQ(rig.game->BlockGroupDataArray()->size(), 3u);
    int groups = 0;
    for (const auto& group : *rig.game->BlockGroupDataArray())
        groups += group ? 1 : 0;
    EXPECT_EQ(groups, GetParam().groups);
    // The correction is logged, since a list of the wrong length points to a damaged save.
    EXPECT_TRUE(logs.Contains("slot array has"));
    rig.Frame();
    EXPECT_EQ(rig.game->State(), GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, RestoredSlotLength,
                         ::testing::Values(SlotLengthCase{2, 2}, SlotLengthCase{4, 3},
                                           SlotLengthCase{0, 0}),
                         [](const auto& info) {
                             return "Stored" + std::to_string(info.param.stored);
                         });

// --- start

TEST(BlockGameStart, FiresTheStartRecordWithTheGameAsSender) {
    GameRig rig;
    rig.Start();
    EXPECT_EQ(rig.game->State(), GameState::Started);
    EXPECT_EQ(rig.game->StartTime(), rig.utcNow);
    // The start record waits in the bus queue until the next update.
    rig.bus.Update();
    ASSERT_EQ(rig.starts, std::vector<bool>{true});
    EXPECT_EQ(rig.senders.back(), static_cast<const BlockGameBase*>(rig.game.get()));
}

// Remote setting, games counted so far and whether the next new game should unlock Adventure.
struct UnlockCase {
    bool configured;
    double value;
    int previousGames;  // new Classic games counted before this one
    bool unlocks;
};

class AdventureUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(AdventureUnlock, NewClassicGameUnlocksAtTheConfiguredCount) {
    const UnlockCase c = GetParam();
    GameRig rig;
    rig.remoteConfigReady = c.configured;
    rig.remoteUnlockTimes = c.value;
    rig.account.gameTimes["Classic"] = c.previousGames;
    rig.Start();
    // The game is counted first and compared with the limit afterwards. With a limit of 3 and 2
    // earlier games the count becomes 3 and unlocks; with 1 earlier game it becomes 2 and does
    // not.
    EXPECT_EQ(rig.account.gameTimes["Classic"], c.previousGames + 1);
    EXPECT_EQ(rig.account.adventureUnlocked, c.unlocks);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, AdventureUnlock,
    ::testing::Values(UnlockCase{false, 0.0, 0, true},   // not configured: the first game
                      UnlockCase{true, 3.0, 1, false},   // the second of three
                      UnlockCase{true, 3.0, 2, true},    // the third
                      UnlockCase{true, 3.0, 7, true},    // any later game while locked
                      UnlockCase{true, 2.9, 1, true},    // 2.9 counts as 2
                      UnlockCase{true, 0.5, 0, true},    // 0.5 counts as 0
                      UnlockCase{true, -4.0, 0, true},   // -4 counts as 1
                      UnlockCase{true, 1e12, 5, false},  // beyond the range: never in practice
                      UnlockCase{true, std::numeric_limits<double>::quiet_NaN(), 0, true}),
    [](const auto& info) {
        const UnlockCase& c = info.param;
        // NaN is the one value that differs from itself. It gets a fixed name, while the other
        // values go through ParamName because of their dots and minus signs.
        const std::string value = !c.configured ? "Unset"
                                  : c.value != c.value
                                      ? "NaN"
                                      : testsupport::ParamName(fmt::format("{}", c.value));
        // The index keeps the names unique, as GoogleTest requires, even if two values were to
        // give the same text.
        return std::to_string(info.index) + "_" + value + "_After" +
               std::to_string(c.previousGames);
    });

// The fallback to 1 is decided on the raw value, before truncation: 0.0, negative numbers and NaN
// give 1, whereas 0.5 is positive and truncates to 0. Values beyond the int32 range stop at its
// maximum, since converting them directly would be undefined behaviour.
TEST(AdventureUnlockGameTimes, TruncatesAndFallsBackToOne) {
    EXPECT_EQ(GetAdventureUnlockGameTimes(0.0), 1);
    EXPECT_EQ(GetAdventureUnlockGameTimes(-4.0), 1);
    EXPECT_EQ(GetAdventureUnlockGameTimes(std::nan("")), 1);
    EXPECT_EQ(GetAdventureUnlockGameTimes(2.9), 2);
    EXPECT_EQ(GetAdventureUnlockGameTimes(0.5), 0);
    EXPECT_EQ(GetAdventureUnlockGameTimes(1e300), std::numeric_limits<std::int32_t>::max());
}

TEST(BlockGameStart, AlreadyUnlockedAdventureIsNotSetAgain) {
    GameRig rig;
    // This would be the first new Classic game and would unlock. The flag is already set, so the
    // account must not be written again.
    rig.account.adventureUnlocked = true;
    rig.Start();
    EXPECT_EQ(rig.account.unlockChanges, 0);
}

TEST(BlockGameStart, ResumedGamesAndAdventureGamesNeverUnlock) {
    {
        GameRig rig;
        rig.Start(GameRig::Resume(Board8({}), std::nullopt));
        // A resumed game was counted when it was new; counting it again would bring the unlock
        // forward.
        EXPECT_TRUE(rig.account.gameTimes.empty());
        EXPECT_FALSE(rig.account.adventureUnlocked);
        rig.bus.Update();
        EXPECT_EQ(rig.starts, std::vector<bool>{false});
    }
    {
        GameRig rig;
        rig.game->gameType = GameType::Adventure;
        rig.Start();
        EXPECT_EQ(rig.account.gameTimes["Adventure"], 1);
        // count is used because operator[] would insert the missing key and so create the entry
        // whose absence is being tested.
        EXPECT_EQ(rig.account.gameTimes.count("Classic"), 0u);
        EXPECT_FALSE(rig.account.adventureUnlocked);
    }
}

// --- frame step and settlement

TEST(BlockGameFrame, FirstFrameAfterStartBeginsPlay) {
    GameRig rig;
    rig.Start();
    rig.Frame();
    EXPECT_EQ(rig.game->State(), GameState::Playing);
    EXPECT_TRUE(rig.ends.empty());
}

// Whether the drop at {7, 0} completes row 0, how many frames the clear is shown for, and when
// play goes on.
struct SettleCase {
    bool completesLine;
    int presentationFrames;
    int settleFrame;  // frame after the drop on which the game is back in Playing
};

class TurnSettlement : public ::testing::TestWithParam<SettleCase> {};

TEST_P(TurnSettlement, SettlesOnTheExpectedFrame) {
    const SettleCase c = GetParam();
    GameRig rig;
    rig.ui.presentation.frames = c.presentationFrames;
    // Both boards leave {7, 0} free. One row has seven cells and becomes full with the drop, the
    // other has none.
    rig.Start(GameRig::Resume(Board8({c.completesLine ? "#######." : "......."}),
                              BlockGroupDataList{Group({"#"}), Group({"#"}), Group({"#"})}));
    rig.Frame();
    rig.DragTo(0, {7, 0});
    ASSERT_EQ(rig.game->PlaceCount(), 1);

    int settledOn = 0;
    // Ten frames are more than the slowest case needs. If play never resumes, settledOn stays 0
    // and the comparison fails.
    for (int frame = 1; frame <= 10 && settledOn == 0; ++frame) {
        rig.Frame();
        if (frame == 1) {
            EXPECT_EQ(rig.game->State(), GameState::RoundSettle);
        }
        if (rig.game->State() == GameState::Playing) settledOn = frame;
    }
    EXPECT_EQ(settledOn, c.settleFrame);
    EXPECT_EQ(rig.clears.size(), c.completesLine ? 1u : 0u);
}

// The first frame enters RoundSettle and the second can leave it. A clear adds its presentation
// frames: 0 gives frame 2, 1 gives 3 and 3 gives 5. Without a line the three presentation frames
// are ignored.
INSTANTIATE_TEST_SUITE_P(Frames, TurnSettlement,
                         ::testing::Values(SettleCase{false, 3, 2}, SettleCase{true, 0, 2},
                                           SettleCase{true, 1, 3}, SettleCase{true, 3, 5}),
                         [](const auto& info) {
                             return std::string(info.param.completesLine ? "Clear" : "NoClear") +
                                    std::to_string(info.param.presentationFrames) + "Frames";
                         });

TEST(BlockGameFrame, GameTimeCountsOnlyPlayingFrames) {
    GameRig rig;
    rig.Start(GameRig::Resume(Board8({}), BlockGroupDataList{Group({"#"}), Group({"#"}), nullptr}));
    rig.Frame();  // Started -> Playing: not counted
    EXPECT_EQ(rig.game->GameTime(), 0.0);
    rig.Frames(2);  // two Playing frames
    rig.DragTo(0, {0, 0});
    rig.Frame();  // switches to RoundSettle, still counted
    rig.Frame();  // settles: not counted
    EXPECT_EQ(rig.game->State(), GameState::Playing);
    rig.Frame();  // counted
    const double step =
        static_cast<double>(std::chrono::duration<float>(GameRig::FrameStep).count());
    // Two frames of play, the one that switches to RoundSettle and the one after settlement make
    // four steps. A frame is counted by the state in which it begins.
    EXPECT_NEAR(rig.game->GameTime(), 4 * step, 1e-9);
    EXPECT_DOUBLE_EQ(rig.game->GetTime(), rig.game->GameTime());
}

TEST(BlockGameFrame, LastPlacementOfASetRefillsSavesRevealsThenTests) {
    GameRig rig;
    rig.Start(GameRig::Resume(Board8({}), BlockGroupDataList{Group({"#"}), nullptr, nullptr}, 1));
    rig.Frame();
    // The scripted set is added after the start, so the refill after the last placement draws it.
    rig.script.sets.push_back({Group({"###"}), Group({"###"}), Group({"###"})});
    rig.DragTo(0, {0, 0});
    // Cleared after the drop, so the save made by the placement itself does not mix with the one
    // made by the refill.
    rig.log.Clear();
    rig.Frames(2);
    // Placeability is refreshed once when the turn settles and again for the new groups. The save
    // comes before the reveal, so a player who quits during the reveal gets the same set back.
    EXPECT_EQ(
        rig.log.Only({"RefreshBlocksPlaceable", "RefreshBlockGroups", "SaveGame", "ShowBlocks"}),
        (std::vector<std::string>{"RefreshBlocksPlaceable", "RefreshBlockGroups",
                                  "RefreshBlocksPlaceable", "SaveGame", "ShowBlocks"}));
    EXPECT_EQ(rig.game->GenerateBlockCount(), 2);
    EXPECT_EQ(rig.game->State(), GameState::Playing);
}

TEST(BlockGameFrame, ResumedEmptySlotsRefillOnTheFirstFrameThenTest) {
    GameRig rig;
    // Three empty slots are a valid saved state: the player left after the last placement but
    // before the refill. Init leaves them alone and the first frame draws.
    rig.Start(GameRig::Resume(Board8({}), BlockGroupDataList{nullptr, nullptr, nullptr}, 4));
    EXPECT_EQ(rig.script.generateCalls, 0);
    rig.Frame();
    EXPECT_EQ(rig.script.generateCalls, 1);
    EXPECT_EQ(rig.game->GenerateBlockCount(), 5);
    EXPECT_TRUE(rig.log.Has("ShowBlocks"));
    EXPECT_EQ(rig.log.Count("SaveGame"), 1u);
    EXPECT_EQ(rig.game->State(), GameState::Playing);
}

TEST(BlockGameFrame, ResumedGroupsThatFitNowhereEndOnTheFirstFrame) {
    GameRig rig;
    int gameOvers = 0;
    rig.game->GameOver.Add([&] { ++gameOvers; });
    // No placement comes before this end: the first frame tests the restored groups before play
    // begins.
    rig.Start(GameRig::Resume(StripedBoard(), BlockGroupDataList{Group({"##"}), nullptr, nullptr}));
    rig.Frame();
    EXPECT_EQ(rig.game->State(), GameState::End);
    EXPECT_EQ(gameOvers, 1);
    ASSERT_EQ(rig.ends.size(), 1u);
    EXPECT_FALSE(rig.ends[0].isWin);
    EXPECT_TRUE(rig.log.Has("ShowRevivalCountDown"));
}

TEST(BlockGameFrame, LinesSavedBeforeTheirClearStayUntilAPlacementCompletesThemAgain) {
    GameRig rig;
    rig.Start(GameRig::Resume(Board8({"########"}),
                              BlockGroupDataList{Group({"#"}), Group({"#"}), nullptr}));
    rig.Frame();
    EXPECT_TRUE(rig.game->PreviewFullRowIndexes().empty());
    rig.DragTo(0, {3, 4});
    rig.Frames(2);
    EXPECT_EQ(rig.game->State(), GameState::Playing);
    // The full row 0 keeps its eight cells and the drop at {3, 4} adds a ninth. Only lines that a
    // placement runs through are looked at, so the old row brings neither a clear nor a combo.
    EXPECT_EQ(rig.game->blockDataMap()->SetCount(), 9);
    EXPECT_EQ(rig.game->ComboCount(), -1);
    EXPECT_TRUE(rig.clears.empty());
}

TEST(BlockGameFrame, GeneratorFailureInAFrameIsLoggedOnceAndRetriedEachFrame) {
    GameRig rig;
    rig.Start(GameRig::Resume(Board8({}), BlockGroupDataList{nullptr, nullptr, nullptr}));
    // Set after Start, so that the failures hit the refill in the frame step.
    rig.script.failures = 3;
    engine::ScopedLogCapture logs;
    rig.Frames(3);
    EXPECT_EQ(rig.game->State(), GameState::Started);
    EXPECT_EQ(rig.script.generateCalls, 3);
    int lines = 0;
    for (const auto& line : logs.Lines())
        lines += line.text.find("refill failed") != std::string::npos ? 1 : 0;
    // Three failed frames give three attempts but one log line, which keeps a lasting failure from
    // flooding the log.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(rig.log.Count("SaveGame"), 0u);
    rig.Frame();
    EXPECT_EQ(rig.game->State(), GameState::Playing);
    // Failed attempts are not counted as draws; the fourth frame's success is the one that counts.
    EXPECT_EQ(rig.game->GenerateBlockCount(), 2);
}

TEST(BlockGameFrame, RefillRequestIsHonouredInTheNextFrameUnlessEnded) {
    GameRig rig;
    rig.Start();
    rig.Frame();
    const auto before = rig.game->BlockGroupDataArray()->at(0);
    // The call merely leaves a request. The slots must not change in the middle of a frame, so the
    // old group is still there right after it.
    rig.game->RefreshBlockPool();
    EXPECT_EQ(rig.game->BlockGroupDataArray()->at(0), before);
    rig.Frame();
    EXPECT_NE(rig.game->BlockGroupDataArray()->at(0), before);
    EXPECT_EQ(rig.game->GenerateBlockCount(), 2);

    rig.game->ShutDown();
    rig.game->RefreshBlockPool();
    rig.game->OnUpdate(0.01F, 0.01F);
    // One draw in Init and one for the first request. After ShutDown neither the request nor the
    // update may reach the generator, as slots and model no longer exist.
    EXPECT_EQ(rig.script.generateCalls, 2);
}

// --- end of the game

TEST(BlockGameOver, CheckGameOverNeedsAGroupThatFitsSomewhere) {
    GameRig rig;
    rig.Start(GameRig::Resume(StripedBoard(), BlockGroupDataList{nullptr, Group({"##"}), nullptr}));
    EXPECT_TRUE(rig.game->CheckGameOver());
    // Emptying column 0 puts two free columns side by side, 0 and 1, where the two-cell group
    // fits. Empty slots play no part in the answer.
    rig.game->blockDataMap()->ClearColumnSet(0);
    EXPECT_FALSE(rig.game->CheckGameOver());
}

TEST(BlockGameOver, WinBeatsGameOver) {
    GameRig rig;
    int wins = 0;
    int losses = 0;
    rig.game->GameWin.Add([&] { ++wins; });
    rig.game->GameOver.Add([&] { ++losses; });
    // The board is lost as well, with a group that fits nowhere, so the result shows that the win
    // is tested first. The sound of a loss must not play.
    rig.game->win = true;
    rig.Start(GameRig::Resume(StripedBoard(), BlockGroupDataList{Group({"##"}), nullptr, nullptr}));
    rig.Frame();
    EXPECT_EQ(rig.game->State(), GameState::End);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(rig.log.Has("ShowGameWin"));
    EXPECT_FALSE(rig.log.Has("Sound.27"));
    ASSERT_EQ(rig.ends.size(), 1u);
    EXPECT_TRUE(rig.ends[0].isWin);
}

// The whole road: the first game over offers the revival at once, the revival brings a new set,
// and the next game over plays the loss with its pause, notice and fill.
class GameOverRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // Listeners are added before the start because the game is already over after the one
        // frame at the end of SetUp.
        rig.game->GameOver.Add([this] { ++gameOvers; });
        rig.ui.watchVideoCount = 1;
        rig.Start(GameRig::Resume(StripedBoard(),
                                  BlockGroupDataList{Group({"##"}), Group({"##"}), nullptr}));
        startedAt = rig.utcNow;
        // The clock moves between start and game over, which gives the end record a duration of
        // 2.5 seconds. The duration comes from the clock and not from the counted game time, which
        // is still near zero.
        rig.utcNow += std::chrono::milliseconds(2500);
        rig.log.Clear();
        rig.Frame();
    }
    GameRig rig;
    int gameOvers = 0;
    std::chrono::system_clock::time_point startedAt;
};

TEST_F(GameOverRoad, FirstGameOverOffersTheRevivalAtOnce) {
    EXPECT_EQ(rig.game->State(), GameState::End);
    // The last two names are in the filter to prove their absence: while the revival is on offer,
    // no part of the loss is shown.
    EXPECT_EQ(
        rig.log.Only({"Sound.27", "ShowRevivalCountDown", "ShowNoSpaceLeftTips", "ShowGameOver"}),
        (std::vector<std::string>{"Sound.27", "ShowRevivalCountDown"}));
    EXPECT_EQ(gameOvers, 1);
    ASSERT_EQ(rig.ends.size(), 1u);
    EXPECT_FALSE(rig.ends[0].isWin);
    EXPECT_EQ(rig.ends[0].revivalCount, 0);
    EXPECT_EQ(rig.ends[0].watchVideoCount, 1);
    EXPECT_DOUBLE_EQ(rig.ends[0].duration, 2.5);
    // Waiting changes nothing. The board keeps its 32 pieces, so no fill effect has started behind
    // the offer.
    rig.Run(std::chrono::seconds(2));
    EXPECT_FALSE(rig.log.Has("ShowGameOver"));
    EXPECT_EQ(rig.board.PieceCount(), 32);
}

TEST_F(GameOverRoad, RevivalReplacesEverySlotAndPlaysOn) {
    const auto kept = rig.game->BlockGroupDataArray()->at(0);
    rig.script.revivalSets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    rig.log.Clear();
    rig.game->Revival();
    EXPECT_EQ(rig.game->RevivalCount(), 1);
    // Revival goes straight back to Playing, without a frame in between.
    EXPECT_EQ(rig.game->State(), GameState::Playing);
    EXPECT_NE(rig.game->BlockGroupDataArray()->at(0), kept);
    // Slot 2 was empty before, so the new set fills all three slots and not just those that held a
    // group. The board itself is left as it was.
    EXPECT_NE(rig.game->BlockGroupDataArray()->at(2), nullptr);
    EXPECT_EQ(rig.game->blockDataMap()->SetCount(), 32);
    EXPECT_EQ(
        rig.log.Only({"RefreshBlockGroups", "SaveGame", "ShowBlocks", "Sound.19"}),
        (std::vector<std::string>{"RefreshBlockGroups", "SaveGame", "ShowBlocks", "Sound.19"}));
    rig.bus.Update();
    EXPECT_EQ(rig.revivals.size(), 1u);
}

TEST_F(GameOverRoad, GameOverAfterTheRevivalPlaysTheLoss) {
    // The single cell goes to {1, 0} and leaves no two free cells side by side for the remaining
    // group, so the settled turn ends the game again.
    rig.script.revivalSets.push_back({Group({"#"}), Group({"##"}), nullptr});
    rig.game->Revival();
    rig.DragTo(0, {1, 0});
    rig.log.Clear();
    rig.Frames(2);  // the group left fits nowhere
    EXPECT_EQ(rig.game->State(), GameState::End);
    // One call came from SetUp and one from this second end.
    EXPECT_EQ(gameOvers, 2);
    ASSERT_EQ(rig.ends.size(), 2u);
    EXPECT_EQ(rig.ends[1].revivalCount, 1);
    EXPECT_TRUE(rig.log.Has("Sound.27"));
    // The revival has been used up, so the loss plays without another offer.
    EXPECT_FALSE(rig.log.Has("ShowRevivalCountDown"));

    // The notice appears 500 ms after the end; stopping just short of that and adding one frame
    // checks both sides of the limit.
    rig.Run(std::chrono::milliseconds(490));
    EXPECT_FALSE(rig.log.Has("ShowNoSpaceLeftTips"));
    rig.Frame();
    EXPECT_TRUE(rig.log.Has("ShowNoSpaceLeftTips"));
    EXPECT_FALSE(rig.log.Has("ShowGameOver"));
    // One second is enough for the fill of eight rows, 7 * 80 + 100 = 660 ms.
    rig.Run(std::chrono::seconds(1));
    EXPECT_TRUE(rig.log.Has("ShowGameOver"));
    // The view is full; the model keeps its empty cells.
    EXPECT_EQ(rig.board.PieceCount(), 64);
    // 32 striped cells plus the one placed after the revival.
    EXPECT_EQ(rig.game->blockDataMap()->SetCount(), 33);
}

TEST_F(GameOverRoad, RevivalSetThatCannotBeBuiltFallsBackToTheLoss) {
    rig.script.revivalFailures = 1;
    engine::ScopedLogCapture logs;
    // The failure is logged and does not reach the caller. The revival still counts as used, so
    // the player gets the loss and not a second offer.
    rig.game->Revival();
    EXPECT_TRUE(logs.Contains("Revival failed"));
    EXPECT_EQ(rig.game->State(), GameState::End);
    EXPECT_EQ(rig.game->RevivalCount(), 1);
    rig.Run(std::chrono::seconds(2));
    EXPECT_EQ(rig.log.Only({"ShowNoSpaceLeftTips", "ShowGameOver"}),
              (std::vector<std::string>{"ShowNoSpaceLeftTips", "ShowGameOver"}));
}

TEST(BlockGameShutDown, DropsBoardSlotsAndEndCallbacksButKeepsInitCallbacks) {
    GameRig rig;
    rig.game->GameOver.Add([] {});
    rig.game->GameWin.Add([] {});
    rig.game->OnGameInited.Add([] {});
    rig.Start(GameRig::Resume(Board8({"##"}), std::nullopt));
    ASSERT_EQ(rig.board.PieceCount(), 2);
    rig.game->ShutDown();
    EXPECT_EQ(rig.board.PieceCount(), 0);
    EXPECT_FALSE(rig.board.Built());
    // Model and slots are released, so code that can run after shutdown must test for null before
    // using them.
    EXPECT_EQ(rig.game->blockDataMap(), nullptr);
    EXPECT_FALSE(rig.game->BlockGroupDataArray().has_value());
    EXPECT_EQ(rig.game->State(), GameState::End);
    EXPECT_EQ(rig.game->GameOver.Count(), 0u);
    EXPECT_EQ(rig.game->GameWin.Count(), 0u);
    // The init callbacks and the generator outlive the shutdown, unlike the two end callbacks,
    // which have to be added again if they are still wanted.
    EXPECT_EQ(rig.game->OnGameInited.Count(), 1u);
    EXPECT_NE(rig.game->blockGenerator(), nullptr);
    EXPECT_TRUE(rig.log.Has("OnShutDown"));
}

}  // namespace
}  // namespace game_test
