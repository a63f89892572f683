/*
 * Drives the policy on a fake wall clock, fixed boards and either scripted or seeded draws. Remote
 * text is put in place before a policy is built, then SetTimeState draws the two intervals and
 * stamps both clocks, and GetNextBlocks makes an offer. An offer tries a due death set first, then
 * a due hard set, and otherwise goes by score: a way and the board's weight select a code, the
 * code selects an algorithm, and from 3000 on the weighted triple is used directly. The
 * ExpectDeathSet and ExpectHardSet helpers check what a set must satisfy, not one exact answer,
 * because the seeded searches may return the pair in either order.
 */
#include "block_generation/policy/BlockGeneratePolicy4119.h"

#include "block_generation/search/BoardQueries.h"
#include "engine/core/Random.h"
#include "game_rules/GameConstant.h"
#include "support/ScriptedRandomSource.h"
#include "tests/block_generation/HardSetBoards.h"
#include "tests/block_generation/policy/PolicyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace {

using namespace Velmora::scripts::BlockGenerate;
using namespace std::chrono_literals;
using policy_test::FakeGameState;
using policy_test::OfferedTemplateIds;
using policy_test::OneBand;
using policy_test::PolicyServices;
using testing_support::ScriptedRandomSource;
using Draw = ScriptedRandomSource::Draw;
using Kind = ScriptedRandomSource::Kind;

// Asks about the board as it stands, with no line cleared first; CanPut without a position tries
// the whole board. The id must name a template, since the result is dereferenced.
bool FitsAnywhere(const search_test::BlockDataMap& board, int id) {
    return board.CanPut(*Velmora::scripts::Constant::GameConstant::GetTamselTemplate(id, false));
}

// The third block fits nowhere now, nor after the other two in either order.
void ExpectDeathSet(const search_test::BlockDataMap& board, const std::vector<int>& ids) {
    // ASSERT_EQ leaves only this helper, so a wrong size prevents the indexing below while the
    // calling test carries on.
    ASSERT_EQ(ids.size(), 3u);
    // The first two are checked one at a time on the untouched board; whether they fit together is
    // not asserted here.
    EXPECT_TRUE(FitsAnywhere(board, ids[0]));
    EXPECT_TRUE(FitsAnywhere(board, ids[1]));
    EXPECT_FALSE(FitsAnywhere(board, ids[2]));
    EXPECT_FALSE(BlockGenerateHelper::CanPutBlocks(board, ids[0], ids[1], ids[2]));
    EXPECT_FALSE(BlockGenerateHelper::CanPutBlocks(board, ids[1], ids[0], ids[2]));
}

// Holds only for TwoGapRowBoard with a band that contains 1, 2 and 11. There 11 fits nowhere until
// 1 and 2 have cleared together, so it has to be third, while the pair may come in either order.
void ExpectHardSet(const std::vector<int>& ids) {
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[2], 11);
    EXPECT_TRUE((ids[0] == 1 && ids[1] == 2) || (ids[0] == 2 && ids[1] == 1));
}

// Members are initialised in the order they are declared and each takes the one above it, so
// seeded, random and services must keep this order.
class Policy4119Test : public policy_test::RemoteConfigTest {
  protected:
    // A fixed seed makes the drawn intervals and the searches repeat from run to run.
    engine::Random seeded{17};
    EngineRandomSource random{seeded};
    // The band holds exactly the ids that ExpectHardSet looks for, at equal weights.
    PolicyServices services{random, OneBand({{1, 1}, {2, 1}, {11, 1}})};
    FakeGameState state;
};

TEST_F(Policy4119Test, ReadsItsOwnRemoteKeyOverItsOwnDefaults) {
    remote->texts["block_generate_script_4119"] = R"({"DeathMinScore":500})";
    const BlockGeneratePolicy4119 policy(services.Context());
    EXPECT_EQ(policy.PolicyId(), 4119);
    // Starting from a default config and changing one field makes the comparison also prove that a
    // partial remote text leaves all other fields at their defaults.
    BlockGeneratePolicyConfig4119 expected;
    expected.DeathMinScore = 500;
    EXPECT_EQ(policy.Config(), expected);
}

TEST_F(Policy4119Test, TimersDrawWholeSecondsAndRunOnTheWallClock) {
    // Two values for each SetTimeState, death before hard: 599 and 239 for the first call, 480 and
    // 180 for the second. The upper bound of a range is exclusive, so 599 and 239 are the longest
    // intervals possible.
    ScriptedRandomSource scripted({599, 239, 480, 180});
    PolicyServices timed(scripted);
    BlockGeneratePolicy4119 policy(timed.Context());
    policy.SetTimeState();
    EXPECT_EQ(scripted.Draws(),
              (std::vector<Draw>{{Kind::Range, 480, 600}, {Kind::Range, 180, 240}}))
        << "death 480 to 599 s first, then hard 180 to 239 s";
    EXPECT_EQ(policy.DeathTimeSpan(), 599s);
    EXPECT_EQ(policy.HardTimeSpan(), 239s);
    EXPECT_EQ(policy.GenerateDeathTime(), timed.clock.now);
    EXPECT_EQ(policy.GenerateHardTime(), timed.clock.now);

    // An interval is due once the elapsed time equals it: 238 s is short of 239, and one second
    // more is enough.
    timed.clock.Advance(238s);
    EXPECT_FALSE(policy.IsReachHardTime());
    timed.clock.Advance(1s);
    EXPECT_TRUE(policy.IsReachHardTime());
    // 238 + 1 + 359 = 598 s since the start, one below the death interval of 599.
    timed.clock.Advance(359s);
    EXPECT_FALSE(policy.IsReachDeathTime());
    timed.clock.Advance(1s);
    EXPECT_TRUE(policy.IsReachDeathTime());

    // A revival draws again and restarts both clocks: nothing is due until a new interval ends.
    policy.SetTimeState();
    EXPECT_EQ(policy.GenerateDeathTime(), timed.clock.now);
    EXPECT_EQ(policy.GenerateHardTime(), timed.clock.now);
    EXPECT_FALSE(policy.IsReachHardTime());
    // Counted from the second stamp: 180 s meets the new hard interval exactly, while the new
    // death interval of 480 s still has 300 s to run.
    timed.clock.Advance(180s);
    EXPECT_TRUE(policy.IsReachHardTime());
    EXPECT_FALSE(policy.IsReachDeathTime());
}

TEST_F(Policy4119Test, ARangeGivenTheWrongWayRoundDrawsBetweenItsBounds) {
    remote->texts["block_generate_script_4119"] = R"({"HardTimeRange":[240,180]})";
    ScriptedRandomSource scripted({500, 200});
    PolicyServices timed(scripted);
    BlockGeneratePolicy4119 policy(timed.Context());
    policy.SetTimeState();
    // Index 1 is the hard draw, because the death draw comes first. The bounds 240 and 180 must
    // arrive in ascending order.
    EXPECT_EQ(scripted.Draws()[1], (Draw{Kind::Range, 180, 240}));
    EXPECT_EQ(policy.HardTimeSpan(), 200s);
}

// The due field sets how far the clock moves, and offered says whether the timed set must appear
// and its clock restart. When offered is false an offer still comes back, but by another road, so
// only the stamp is checked.
struct TimedCase {
    const char* name;
    const char* remoteText;
    bool due;
    int score;
    int placeCount;
    bool offered;
};

enum class TimedOffer { Death, Hard };

class TimedOfferTest : public Policy4119Test {
  protected:
    // Each case on a new policy: its interval (death or hard) passes, or falls a second short;
    // the death board offers a death set, the hard board a hard set. The hard interval is the
    // shorter, so the death timer is never due in a hard case.
    void ExpectTimedOffers(TimedOffer kind, std::span<const TimedCase> cases) {
        // One flag selects the board, the interval, the stamp and the final check, so the two
        // kinds cannot be mixed within a case.
        const bool death = kind == TimedOffer::Death;
        const auto board = death ? hard_test::CheckerBoard() : hard_test::TwoGapRowBoard();
        for (const TimedCase& c : cases) {
            SCOPED_TRACE(c.name);
            remote->texts["block_generate_script_4119"] = c.remoteText;
            BlockGeneratePolicy4119 policy(services.Context());
            // The clock is shared and runs on from case to case; stamping the new policy here
            // makes the time below count from this case alone.
            policy.SetTimeState();
            const auto span = death ? policy.DeathTimeSpan() : policy.HardTimeSpan();
            // Moves to the exact end of the interval, or one second before it, so both sides of
            // the boundary are covered whatever length was drawn.
            services.clock.Advance(span - (c.due ? 0s : 1s));
            // In a hard case at most 239 s have passed and a death interval is at least 480 s, so
            // a death set cannot take the place of the hard one.
            ASSERT_EQ(policy.IsReachDeathTime(), death && c.due);
            state.SetBoard(board);
            state.score = c.score;
            state.placeCount = c.placeCount;
            const auto stamp = [&] {
                return death ? policy.GenerateDeathTime() : policy.GenerateHardTime();
            };
            // Read before the offer, because a successful timed offer moves the stamp.
            const auto start = stamp();
            const auto offer = OfferedTemplateIds(policy.GetNextBlocks(state));
            if (!c.offered) {
                // The clock of a timer that offered nothing must keep running, so that the set can
                // come at a later offer.
                EXPECT_EQ(stamp(), start);
                continue;
            }
            EXPECT_EQ(stamp(), services.clock.now);
            if (death) {
                ExpectDeathSet(board, offer);
            } else {
                ExpectHardSet(offer);
            }
        }
    }
};

TEST_F(TimedOfferTest, ADeathOfferWaitsForItsIntervalScoreAndPlacements) {
    // The limits are inclusive: 1000 points and 15 placements pass, 999 or 14 fail. A
    // DeathPlaceCount of 0 lets an offer through with no placement at all.
    const TimedCase cases[] = {
        {"all conditions", "", true, 1000, 15, true},
        {"interval not over", "", false, 5000, 50, false},
        {"score below DeathMinScore", "", true, 999, 15, false},
        {"too few placements", "", true, 1000, 14, false},
        {"no placement condition", R"({"DeathPlaceCount":0})", true, 1000, 0, true},
        {"remote DeathMinScore", R"({"DeathMinScore":500})", true, 500, 15, true},
    };
    ExpectTimedOffers(TimedOffer::Death, cases);
}

TEST_F(TimedOfferTest, AHardOfferWaitsForItsIntervalScoreAndPlacements) {
    // Same shape as the death table with a lower placement limit: 10 passes and 9 fails. Here the
    // condition is switched off with a negative count, where the death table uses 0.
    const TimedCase cases[] = {
        {"all conditions", "", true, 1000, 10, true},
        {"interval not over", "", false, 1000, 10, false},
        {"score below HardMinScore", "", true, 999, 10, false},
        {"too few placements", "", true, 1000, 9, false},
        {"no placement condition", R"({"HardPlaceCount":-1})", true, 1000, 0, true},
        {"remote HardMinScore", R"({"HardMinScore":10})", true, 10, 10, true},
    };
    ExpectTimedOffers(TimedOffer::Hard, cases);
}

TEST_F(Policy4119Test, WhenBothAreDueAndADeathSetIsFoundOnlyTheDeathClockRestarts) {
    BlockGeneratePolicy4119 policy(services.Context());
    policy.SetTimeState();
    const auto start = services.clock.now;
    // Longer than the longest possible intervals, 599 s and 239 s, so both timers are due whatever
    // the seed drew.
    services.clock.Advance(600s);
    ASSERT_TRUE(policy.IsReachHardTime());
    state.SetBoard(hard_test::CheckerBoard());
    state.score = 1000;
    // 15 placements satisfy the death limit and the hard limit of 10, so only the order of the two
    // attempts keeps the hard clock still.
    state.placeCount = 15;
    ExpectDeathSet(hard_test::CheckerBoard(), OfferedTemplateIds(policy.GetNextBlocks(state)));
    EXPECT_EQ(policy.GenerateDeathTime(), services.clock.now);
    EXPECT_EQ(policy.GenerateHardTime(), start);
}

TEST_F(Policy4119Test, ADeathSearchThatFindsNothingKeepsItsClockAndTheHardOfferFollows) {
    // The death search runs out of time at once; the hard search has all it needs.
    policy_test::PerRunStopwatch budget({1000, 0});
    BlockGeneratePolicy4119 policy(services.Context(budget));
    policy.SetTimeState();
    const auto start = services.clock.now;
    services.clock.Advance(600s);
    state.SetBoard(hard_test::TwoGapRowBoard());
    state.score = 1000;
    // Score and placements meet the death limits as well, so the death search does start, and its
    // spent budget is what makes it fail.
    state.placeCount = 15;
    ExpectHardSet(OfferedTemplateIds(policy.GetNextBlocks(state)));
    EXPECT_EQ(policy.GenerateDeathTime(), start) << "tried again at the next offer";
    EXPECT_EQ(policy.GenerateHardTime(), services.clock.now);
}

TEST_F(Policy4119Test, FromRandomAlgoScoreOnTheOfferIsTheWeightedTripleWhateverTheBoard) {
    // Rows [0, 1], [2, 2], [3, 3] of the draw Range(0, 4): picks 0, 1, 2 give rows 0, 0, 1.
    ScriptedRandomSource scripted({500, 200, 0, 1, 2});
    PolicyServices scriptedServices(scripted, OneBand({{2, 1}, {3, 1}, {4, 1}}));
    BlockGeneratePolicy4119 policy(scriptedServices.Context());
    policy.SetTimeState();
    state.SetBoard(hard_test::CheckerBoard());
    state.score = 3000;
    // None of 2, 3 and 4 fits on the checkerboard, yet they are offered: this road does not look
    // at the board.
    EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(scripted.Remaining(), 0u) << "no weight, no selection draw";
}

// Here r is the draw from 0 to 9 and code is the expected result. Score is varied only in the rows
// of way 1; the others leave it at 0.
struct SelectionCase {
    int way;
    int weight;
    int score;
    int r;
    int code;
};

// Rows come in neighbouring pairs that differ by one step in weight, score or draw, so a shifted
// limit breaks at least one. For example, weight 250 with draw 0 gives code 4 at score 500 but
// code 1 at 501. Ways 3 and 5 reach their top weight step at 430, way 6 only at 431.
TEST(Policy4119Selection, CodesAtEveryWeightAndDrawBoundary) {
    const SelectionCase cases[] = {
        // Way 1: the weight limit is 200 up to a score of 500, 280 above.
        {1, 200, 500, 6, 1},
        {1, 200, 500, 7, 0},
        {1, 201, 500, 0, 4},
        {1, 250, 500, 0, 4},
        {1, 250, 501, 0, 1},
        {1, 280, 501, 9, 0},
        {1, 281, 501, 0, 4},
        // Way 2.
        {2, 310, 0, 6, 1},
        {2, 310, 0, 7, 0},
        {2, 311, 0, 4, 0},
        {2, 311, 0, 5, 4},
        {2, 380, 0, 5, 4},
        {2, 381, 0, 0, 4},
        // Way 3.
        {3, 310, 0, 6, 2},
        {3, 310, 0, 7, 0},
        {3, 311, 0, 2, 0},
        {3, 311, 0, 3, 3},
        {3, 429, 0, 9, 3},
        {3, 430, 0, 6, 0},
        {3, 430, 0, 7, 4},
        // Way 4.
        {4, 330, 0, 9, 0},
        {4, 331, 0, 2, 0},
        {4, 331, 0, 3, 4},
        {4, 430, 0, 3, 4},
        {4, 431, 0, 0, 4},
        // Way 5.
        {5, 310, 0, 6, 2},
        {5, 310, 0, 7, 0},
        {5, 311, 0, 9, 0},
        {5, 429, 0, 9, 0},
        {5, 430, 0, 6, 0},
        {5, 430, 0, 7, 4},
        // Way 6.
        {6, 310, 0, 6, 2},
        {6, 310, 0, 7, 0},
        {6, 311, 0, 6, 0},
        {6, 311, 0, 7, 3},
        {6, 430, 0, 7, 3},
        {6, 431, 0, 6, 0},
        {6, 431, 0, 7, 4},
        // Any other way.
        {0, 100, 0, 0, 0},
        {7, 500, 0, 9, 0},
        {-1, 500, 0, 9, 0},
    };
    for (const SelectionCase& c : cases) {
        EXPECT_EQ(BlockGeneratePolicy4119::SelectWayCode(c.way, c.weight, c.score, c.r), c.code)
            << "way " << c.way << " W " << c.weight << " S " << c.score << " R " << c.r;
    }
}

// Ways 4 and 9 give 0 on this light board whatever is drawn, yet each still consumes a value.
// Skipping that draw would shift every later one in the sequence.
TEST_F(Policy4119Test, SelectionWeighsTheBoardAndDrawsOnceOnEveryCall) {
    ScriptedRandomSource scripted({6, 7, 0, 0});
    PolicyServices scriptedServices(scripted);
    BlockGeneratePolicy4119 policy(scriptedServices.Context());
    state.score = 400;  // the empty board weighs -14
    // Way 1 at weight -14 is under its limit of 200, so the draw decides: 6 gives code 1, and 7 on
    // the next call gives 0.
    EXPECT_EQ(policy.SelectWayPos(1, state), 1);
    EXPECT_EQ(policy.SelectWayPos(1, state), 0);
    EXPECT_EQ(policy.SelectWayPos(4, state), 0);
    EXPECT_EQ(policy.SelectWayPos(9, state), 0);
    EXPECT_EQ(scripted.Draws(), std::vector<Draw>(4, Draw{Kind::Range, 0, 10}));
}

// The expect field is a tag that picks the check made in the test, not a value to compare with the
// offer.
struct ByScoreCase {
    const char* name;
    bool hardBoard;  // else the checkerboard, on which none of 2, 3, 4 fits
    int score;
    int highestScore;
    const char* expect;
};

// Code 3 chooses by score: below 1000 three blocks that can all be placed ({1, 1, 1} when
// none fits), up to 3000 the hard set, and otherwise (or when there is no hard set) the easy
// set again for a player whose record is below 1000, else blocks that complete no line.
TEST_F(Policy4119Test, CodeThreeChoosesItsAlgorithmByScoreAndRecord) {
    const ByScoreCase cases[] = {
        {"below 1000: can put, no die", false, 999, 5000, "single cells"},
        {"1000 to 2999: the hard set", true, 1000, 5000, "hard"},
        {"up to 2999: the hard set", true, 2999, 0, "hard"},
        {"no hard set, record below 1000", false, 1500, 999, "single cells"},
        {"no hard set, record 1000", false, 1500, 1000, "band triple"},
        {"3000 on, record below 1000", true, 3000, 999, "no hard"},
    };
    for (const ByScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Board and band belong together: the hard board needs 1, 2 and 11 to form its set, while
        // the checkerboard gets a band in which nothing fits, so no hard set can exist.
        PolicyServices byScore(random, c.hardBoard ? OneBand({{1, 1}, {2, 1}, {11, 1}})
                                                   : OneBand({{2, 1}, {3, 1}, {4, 1}}));
        BlockGeneratePolicy4119 policy(byScore.Context());
        state.SetBoard(c.hardBoard ? hard_test::TwoGapRowBoard() : hard_test::CheckerBoard());
        state.score = c.score;
        state.highestScore = c.highestScore;
        const auto ids = policy.GetWayAlgorithmGenerate(3, state);
        ASSERT_TRUE(ids);
        // Converted to a string so that the comparisons below look at the text and not at
        // pointers.
        const std::string expect = c.expect;
        if (expect == "single cells") {
            EXPECT_EQ(*ids, (std::vector<int>{1, 1, 1}));
        } else if (expect == "hard") {
            ExpectHardSet(*ids);
        } else if (expect == "band triple") {
            ASSERT_EQ(ids->size(), 3u);
            // No member of the band fits, so none can complete a line, and the seeded draws may
            // give any mix of the three.
            for (const int id : *ids)
                EXPECT_TRUE(id >= 2 && id <= 4) << id;
        } else {
            ASSERT_EQ(ids->size(), 3u);
            // Which of 1 and 2 are chosen is left open; only 11, which has no place on this board,
            // is ruled out.
            EXPECT_EQ(std::ranges::count(*ids, 11), 0);
        }
    }
}

TEST_F(Policy4119Test, EvolutionReduceLeavesTheSmallBlocksOut) {
    // Ten ids up to 10 and just two above it. An offer of three therefore has to repeat 12 or 13,
    // and a small id that slipped through would be likely to show.
    PolicyServices reduce(random, OneBand({{1, 1},
                                           {2, 1},
                                           {3, 1},
                                           {4, 1},
                                           {5, 1},
                                           {6, 1},
                                           {7, 1},
                                           {8, 1},
                                           {9, 1},
                                           {10, 1},
                                           {12, 1},
                                           {13, 1}}));
    BlockGeneratePolicy4119 policy(reduce.Context());
    const auto ids = policy.GetWayAlgorithmGenerate(5, state);
    ASSERT_TRUE(ids);
    ASSERT_EQ(ids->size(), 3u);
    for (const int id : *ids)
        EXPECT_GT(id, 10);

    // One candidate above 10 makes no pair: nothing, so the weighted triple is offered instead.
    PolicyServices single(random, OneBand({{1, 1}, {2, 1}, {3, 1}, {12, 1}}));
    BlockGeneratePolicy4119 lonely(single.Context());
    const auto none = lonely.GetWayAlgorithmGenerate(5, state);
    // Checked as not being an offer of three, which is what sends the caller on to the weighted
    // triple.
    EXPECT_FALSE(PolicySupport::IsOfferOfThree(none));
}

TEST_F(Policy4119Test, WithoutAScoreBandEveryRoadEndsInTheReportedFailure) {
    PolicyServices noTable(random);
    BlockGeneratePolicy4119 policy(noTable.Context());
    policy.SetTimeState();
    // The scores fall on both sides of the steps at 500, 1000 and 3000, so every normal road is
    // tried. The clock stands still, which keeps the timers out of it.
    for (const int score : {0, 400, 999, 1500, 3000}) {
        SCOPED_TRACE(score);
        state.score = score;
        for (const int code : {0, 1, 2, 3, 4, 5})
            EXPECT_FALSE(PolicySupport::IsOfferOfThree(policy.GetWayAlgorithmGenerate(code, state)))
                << "code " << code;
        try {
            policy.GetNextBlocks(state);
            // Reached only if nothing was thrown; an exception of another type passes the handler
            // and fails the test by itself.
            ADD_FAILURE() << "no offer can be formed without a band";
        } catch (const std::runtime_error& error) {
            // Compared byte for byte; the escapes keep the expected text independent of the
            // encoding of the source.
            EXPECT_STREQ(error.what(),
                         "BlockGeneratePolicy - GenerateRandom \xE7\x94\x9F\xE6\x88\x90\xE6\x96\xB9"
                         "\xE5\x9D\x97\xE5\xA4\xB1\xE8\xB4\xA5");
        }
    }
}

TEST_F(Policy4119Test, ABandOfOneRowStillOffersThreeBlocks) {
    PolicyServices oneRow(random, OneBand({{5, 3}}));
    BlockGeneratePolicy4119 policy(oneRow.Context());
    policy.SetTimeState();
    // With a single row each weighted pick must be 5, so the result is fixed although the draws
    // are seeded. The three scores cover selection by weight at 400, the middle scores at 1500 and
    // the direct triple at 3000.
    for (const int score : {400, 1500, 3000}) {
        state.score = score;
        EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{5, 5, 5}))
            << score;
    }
}

}  // namespace
