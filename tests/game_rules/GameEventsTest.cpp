/*
 * Exercises the game's event records from creation to delivery and reuse. Fixture tests take a
 * record from their own pool, fill its fields, move it into bus.Fire and call bus.Update, which
 * runs the listeners and returns the record to the pool. Listeners append text to heard, so one
 * comparison checks both order and values. The other tests cover names, ids and the shared pool
 * without the fixture.
 */
#include "framework/events/EventBus.h"
#include "game_rules/GameType.h"
#include "game_rules/events/AdventureModeUnlockEventArgs.h"
#include "game_rules/events/GameBlockClearEventArgs.h"
#include "game_rules/events/GameEndEventArgs.h"
#include "game_rules/events/GamePlaceBlockEventArgs.h"
#include "game_rules/events/GameRevivalEventArgs.h"
#include "game_rules/events/GameStartEventArgs.h"
#include "game_rules/events/MusicSwitchEventArgs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts::Events;
using GameFramework::EventBus;
using GameFramework::ReferencePool;
using Velmora::scripts::Constant::GameType;

// GoogleTest builds a new fixture for each TEST_F, so pool counts and heard start afresh and no
// test depends on another.
class GameEventsTest : public ::testing::Test {
  protected:
    // Declared before bus because bus is constructed from it. Members are destroyed in reverse
    // order, so the pool also outlives the bus.
    ReferencePool pool;
    EventBus bus{pool};
    std::vector<std::string> heard;
};

TEST(GameType, ValueNamesForStoredKeys) {
    EXPECT_EQ(ToString(GameType::Unknown), "Unknown");
    EXPECT_EQ(ToString(GameType::Classic), "Classic");
    EXPECT_EQ(ToString(GameType::Adventure), "Adventure");
    // A value without a name turns into its decimal digits, so 7 gives "7" and not an empty string
    // or an exception.
    EXPECT_EQ(ToString(static_cast<GameType>(7)), "7");
    // Goes through the GameLogic namespace, not Constant as above, and pins the number behind
    // Adventure.
    EXPECT_EQ(static_cast<int>(Velmora::scripts::GameLogic::GameType::Adventure), 2);
}

TEST(GameEventIds, SevenRecordTypesHaveSevenDistinctStableIds) {
    const std::vector<int> ids{GameStartEventArgs::EventId(),
                               GamePlaceBlockEventArgs::EventId(),
                               GameBlockClearEventArgs::EventId(),
                               GameRevivalEventArgs::EventId(),
                               GameEndEventArgs::EventId(),
                               MusicSwitchEventArgs::EventId(),
                               AdventureModeUnlockEventArgs::EventId()};
    // The set drops duplicates, so two types sharing an id would make it smaller than the list.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    // Asking a second time must give the id stored earlier; the indexes follow the order of the
    // list above.
    EXPECT_EQ(GameBlockClearEventArgs::EventId(), ids[2]);
    // The id read from an instance has to match the static one, even on a record that was not made
    // through a pool.
    EXPECT_EQ(GameBlockClearEventArgs{}.Id(), ids[2]);
    EXPECT_EQ(GameEndEventArgs{}.Id(), ids[4]);
}

TEST_F(GameEventsTest, CreateSetsOnlyTheModeOnARecycledRecord) {
    auto end = GameEndEventArgs::Create(GameType::Adventure, pool);
    end->AdventureId = 3;
    end->AdventureLevel = 12;
    end->IsHighestScore = true;
    end->IsWin = true;
    end->Score = 900;
    end->Duration = 61.5;
    end->WatchVideoCount = 2;
    end->RevivalCount = 1;
    end->PlaceCount = 40;
    end->PlayTimes = 8;
    // Kept only to compare addresses later. The next line moves the record away, so this pointer
    // must not be used to read it.
    const GameEndEventArgs* address = end.get();
    bus.Fire(this, std::move(end));
    bus.Update();  // nobody listens: back to the pool all the same

    // Uses the generic Create of the base, where the first record used the one called on
    // GameEndEventArgs. Classic differs from the earlier Adventure, so a leftover mode would show.
    auto again = BlockGameEventArgs::Create<GameEndEventArgs>(GameType::Classic, pool);
    // Proves that the record was recycled. Without this check the zeros below could come from a
    // brand new object and say nothing about clearing.
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->GameType, GameType::Classic);
    EXPECT_EQ(again->AdventureId, 0);
    EXPECT_EQ(again->AdventureLevel, 0);
    EXPECT_FALSE(again->IsHighestScore);
    EXPECT_FALSE(again->IsWin);
    EXPECT_EQ(again->Score, 0);
    EXPECT_EQ(again->Duration, 0.0);
    EXPECT_EQ(again->WatchVideoCount, 0);
    EXPECT_EQ(again->RevivalCount, 0);
    EXPECT_EQ(again->PlaceCount, 0);
    EXPECT_EQ(again->PlayTimes, 0);
}

TEST_F(GameEventsTest, ClearResetsEveryFieldOfEveryRecord) {
    // These records live on the stack and Clear is called directly, so the resets are checked
    // without a pool or bus. Each field is first given a value that differs from its cleared one.
    GameStartEventArgs start;
    start.GameType = GameType::Adventure;
    start.AdventureId = 1;
    start.AdventureLevel = 2;
    start.IsNew = true;
    start.Clear();
    EXPECT_EQ(start.GameType, GameType::Unknown);
    EXPECT_EQ(start.AdventureId, 0);
    EXPECT_EQ(start.AdventureLevel, 0);
    EXPECT_FALSE(start.IsNew);

    GamePlaceBlockEventArgs place;
    place.PlayTimes = 1;
    place.Score = 2;
    place.PlaceBlockCount = 3;
    place.Clear();
    // One sum covers the three counters: they held 1, 2 and 3, so any of them left uncleared would
    // make it positive.
    EXPECT_EQ(place.PlayTimes + place.Score + place.PlaceBlockCount, 0);

    GameBlockClearEventArgs clear;
    clear.GameType = GameType::Classic;
    clear.CurrentScore = 1;
    clear.ClearCount = 2;
    clear.ComboCount = 3;
    clear.PlayTimes = 4;
    clear.Clear();
    EXPECT_EQ(clear.GameType, GameType::Unknown);
    EXPECT_EQ(clear.CurrentScore + clear.ClearCount + clear.ComboCount + clear.PlayTimes, 0);

    GameRevivalEventArgs revival;
    revival.Score = 5;
    revival.AdventureId = 4;
    revival.Clear();
    EXPECT_EQ(revival.Score, 0);
    EXPECT_EQ(revival.AdventureId, 0);

    MusicSwitchEventArgs music;
    music.IsOn = true;
    music.Clear();
    EXPECT_FALSE(music.IsOn);
}

TEST_F(GameEventsTest, ATurnsRecordsReachListenersInTheOrderFiredWithTheirValues) {
    // Only its address matters; the listener compares the sender pointer and does not read the
    // value.
    const int game = 0;  // stands for the running game as sender
    bus.Subscribe<GamePlaceBlockEventArgs>(
        this, "OnPlace", [&](const void* sender, const GamePlaceBlockEventArgs& a) {
            // The bus has to pass on the very pointer given to Fire.
            EXPECT_EQ(sender, &game);
            heard.push_back("place " + ToString(a.GameType) + " " + std::to_string(a.Score) + " " +
                            std::to_string(a.PlaceBlockCount));
        });
    bus.Subscribe<GameBlockClearEventArgs>(
        this, "OnClear", [&](const void*, const GameBlockClearEventArgs& a) {
            heard.push_back("clear " + std::to_string(a.ClearCount) + " " +
                            std::to_string(a.ComboCount) + " " + std::to_string(a.CurrentScore));
        });
    bus.Subscribe<GameEndEventArgs>(this, "OnEnd", [&](const void*, const GameEndEventArgs& a) {
        heard.push_back("end " + std::to_string(a.AdventureId) + "/" +
                        std::to_string(a.AdventureLevel) + (a.IsWin ? " win" : " lost"));
    });

    // Fields are filled in before Fire because the move hands the record over to the bus.
    auto place = BlockGameEventArgs::Create<GamePlaceBlockEventArgs>(GameType::Classic, pool);
    place->Score = 14;
    place->PlaceBlockCount = 1;
    bus.Fire(&game, std::move(place));
    auto clear = BlockGameEventArgs::Create<GameBlockClearEventArgs>(GameType::Classic, pool);
    clear->ClearCount = 2;
    clear->ComboCount = 0;
    clear->CurrentScore = 34;
    bus.Fire(&game, std::move(clear));
    auto end = GameEndEventArgs::Create(GameType::Adventure, pool);
    end->AdventureId = 5;
    end->AdventureLevel = 9;
    end->IsWin = true;
    bus.Fire(&game, std::move(end));
    // Fire only queues. Nothing may be heard until Update runs, even though three records are
    // waiting.
    EXPECT_TRUE(heard.empty());

    bus.Update();
    // A single Update delivers all three in firing order, although each has a different type and
    // listener.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"place Classic 14 1", "clear 2 0 34", "end 5/9 win"}));
}

TEST_F(GameEventsTest, MusicAndUnlockRecordsTravelTheSameWay) {
    bus.Subscribe<MusicSwitchEventArgs>(this, "OnMusic",
                                        [&](const void*, const MusicSwitchEventArgs& a) {
                                            heard.push_back(a.IsOn ? "music on" : "music off");
                                        });
    bus.Subscribe<AdventureModeUnlockEventArgs>(
        this, "OnUnlock",
        [&](const void*, const AdventureModeUnlockEventArgs&) { heard.push_back("unlocked"); });
    bus.Fire(this, MusicSwitchEventArgs::Create(true, pool));
    bus.Fire(this, AdventureModeUnlockEventArgs::Create(pool));
    // The first music record is still queued here, so the pool cannot reuse it and has to supply a
    // second object.
    bus.Fire(this, MusicSwitchEventArgs::Create(false, pool));
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"music on", "unlocked", "music off"}));
    // Both music records are idle again after Update, hence 2; the unlock record is of another
    // type and is not counted here.
    EXPECT_EQ(pool.GetInfo<MusicSwitchEventArgs>().Unused, 2u);
}

TEST(GameEventsSharedPool, RecordsComeFromTheSharedPoolByDefault) {
    ReferencePool& shared = ReferencePool::Shared();
    EventBus bus;
    // The shared pool outlives single tests, so its counters may already be above zero. The test
    // compares growth, not absolute numbers.
    const auto before = shared.GetInfo<GameRevivalEventArgs>();
    // Starts at -1 so that a listener that never ran cannot be mistaken for one that received a
    // score.
    int score = -1;
    bus.Subscribe<GameRevivalEventArgs>(
        &score, "OnRevival", [&](const void*, const GameRevivalEventArgs& a) { score = a.Score; });
    // No pool argument, so the record comes from the shared pool, and the default-built bus must
    // return it there.
    auto revival = BlockGameEventArgs::Create<GameRevivalEventArgs>(GameType::Classic);
    revival->Score = 250;
    bus.Fire(nullptr, std::move(revival));
    bus.Update();
    EXPECT_EQ(score, 250);
    const auto after = shared.GetInfo<GameRevivalEventArgs>();
    // Exactly one record was taken and one given back, so each counter grows by 1.
    EXPECT_EQ(after.Acquired, before.Acquired + 1);
    EXPECT_EQ(after.Released, before.Released + 1);
}

}  // namespace
