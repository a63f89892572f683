/*
 * Plays whole bot games and compares their records: the same seed must repeat a game, different
 * seeds must give different offers, and two board representations must agree. The three tests loop
 * over AllKinds and start their games through Play.
 */
#include "support/FakeStopwatch.h"
#include "tests/support/bot/BotSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using generator_bot::BotGameKind;
using generator_bot::BotGameRecord;
using generator_bot::BotRunOptions;
using generator_bot::PlayBotGame;

// A kind added here enters all three tests, including the check that treasures appear for
// AdventureCollection and for no other kind.
constexpr BotGameKind AllKinds[] = {BotGameKind::Classic4119, BotGameKind::Classic31010,
                                    BotGameKind::AdventureScore, BotGameKind::AdventureCollection};

// A stopwatch that never moves: no search budget runs out, so a game depends on its seed alone.
BotGameRecord Play(BotGameKind kind, std::uint64_t seed, generator_bot::ScopedRemoteValues& remote,
                   const BotRunOptions& options = {}) {
    // Built anew for each game, so no clock state passes from one game to the next.
    testing_support::FakeStopwatch stopwatch;
    return PlayBotGame(kind, seed, remote, stopwatch, options);
}

TEST(BotReplay, ASeededGameOfEveryKindReplaysMoveForMove) {
    generator_bot::ScopedRemoteValues remote;
    for (const BotGameKind kind : AllKinds) {
        for (const std::uint64_t seed : {1u, 2u}) {
            SCOPED_TRACE(::testing::Message() << generator_bot::Name(kind) << " seed " << seed);
            const BotGameRecord first = Play(kind, seed, remote);
            const BotGameRecord again = Play(kind, seed, remote);
            EXPECT_TRUE(first.SameGame(again));
            // Without these floors, two equally empty or cut-short records could still match and
            // pass as a replay.
            EXPECT_GE(first.placements.size(), 6u) << "a whole game was played";
            EXPECT_GT(first.linesCleared, 0);
        }
    }
}

TEST(BotReplay, SeedsMakeDifferentGamesAndCollectionLevelsOfferTreasures) {
    generator_bot::ScopedRemoteValues remote;
    for (const BotGameKind kind : AllKinds) {
        SCOPED_TRACE(generator_bot::Name(kind));
        const BotGameRecord one = Play(kind, 11, remote);
        const BotGameRecord other = Play(kind, 12, remote);
        EXPECT_NE(one.offers, other.offers);
        const bool treasures =
            std::any_of(one.offers.begin(), one.offers.end(),
                        [](const auto& text) { return text.find("item") != std::string::npos; });
        // The equality tests both directions: a collection game must offer some treasure, and a
        // game of another kind none.
        EXPECT_EQ(treasures, kind == BotGameKind::AdventureCollection);
    }
}

TEST(BotReplay, TheBoardWordAndThePlainGridsPlayTheSameGames) {
    generator_bot::ScopedRemoteValues remote;
    BotRunOptions grids;
    // The other run keeps the default options, so two paths are compared only while maskPath is on
    // by default.
    grids.maskPath = false;
    for (const BotGameKind kind : AllKinds) {
        SCOPED_TRACE(generator_bot::Name(kind));
        EXPECT_TRUE(Play(kind, 5, remote).SameGame(Play(kind, 5, remote, grids)));
    }
}

}  // namespace
