#include "block_generation/policy/BlockGeneratePolicy31010.h"

#include "engine/core/Random.h"
#include "support/ScriptedRandomSource.h"
#include "tests/block_generation/HardSetBoards.h"
#include "tests/block_generation/policy/PolicyTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>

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
using Range = BlockGeneratePolicyConfig::TimeRange;
using enum BlockGenerateAlgorithm;

class Policy31010Test : public policy_test::RemoteConfigTest {
  protected:
    engine::Random seeded{23};
    EngineRandomSource random{seeded};
    PolicyServices services{random, OneBand({{2, 1}, {3, 1}, {4, 1}})};
    FakeGameState state;
};

TEST_F(Policy31010Test, ARemoteTextStartsFromTheSharedDefaultsAndNoTextFromTheFallback) {
    {
        const BlockGeneratePolicy31010 policy(services.Context());
        EXPECT_EQ(policy.Config(), BlockGenerateScriptConfig31010::DefaultConfig());
    }
    remote->texts["block_generate_script"] = R"({"DeathTimeRange":[10,20]})";
    {
        const BlockGeneratePolicy31010 policy(services.Context());
        EXPECT_EQ(policy.Config().HardTimeRange, (Range{1280, 180}));
        EXPECT_EQ(policy.Config().DeathTimeRange, (Range{10, 20}));
    }
    remote->texts["block_generate_script_31010"] = R"({"CompareScore":2000})";
    {
        const BlockGeneratePolicy31010 policy(services.Context());
        EXPECT_EQ(policy.CompareScore(), 2000);
        EXPECT_EQ(policy.Config().DeathTimeRange, (Range{240, 360}));
    }
    remote->texts["block_generate_script_31010"] = "not json";
    {
        const BlockGeneratePolicy31010 policy(services.Context());
        EXPECT_EQ(policy.Config(), BlockGenerateScriptConfig31010::DefaultConfig());
    }
}

TEST_F(Policy31010Test, IntervalsAreRedrawnButTheStampsStay) {
    ScriptedRandomSource scripted({200, 150, 50, 130});
    PolicyServices timed(scripted);
    BlockGeneratePolicy31010 policy(timed.Context());
    EXPECT_EQ(policy.OfferDeathTimeSpan(), 360s);
    EXPECT_EQ(policy.OfferHardTimeSpan(), 120s);
    policy.SetTimeState();
    EXPECT_EQ(scripted.Draws(),
              (std::vector<Draw>{{Kind::Range, 0, 240}, {Kind::Range, 120, 180}}));
    EXPECT_EQ(policy.OfferDeathTimeSpan(), 200s);
    EXPECT_EQ(policy.OfferHardTimeSpan(), 150s);
    policy.SetTimeState();
    EXPECT_EQ(policy.OfferDeathTimeSpan(), 50s);
    EXPECT_EQ(policy.OfferHardTimeSpan(), 130s);
    EXPECT_EQ(policy.OfferDeathTime(), 0.0);
    EXPECT_EQ(policy.OfferHardTime(), 0.0);
}

// After a revival a shorter death interval is due at once: its stamp is still the start, and the
// hard stamp keeps the time it last fired.
TEST_F(Policy31010Test, ARevivalCanMakeTheDieSetDueAtOnce) {
    ScriptedRandomSource scripted({
        200, 150,  // intervals: death 200 s, hard 150 s
        0,   1,
        2,  // offer at 150 s: the hard search shuffles the band; no set on the empty board
        0,   2,
        3,         // so the weighted triple, rows 0, 1, 2
        50,  170,  // the revival: death 50 s, hard 170 s
        0,   2,
        3,  // the die search's fallback triple
        0,   1,
        2,  // its shuffle of the band
        0,   1,
        2,  // nothing fits nowhere on the empty board: the fallback, shuffled
    });
    PolicyServices timed(scripted, OneBand({{2, 1}, {3, 1}, {4, 1}}));
    BlockGeneratePolicy31010 policy(timed.Context());
    policy.SetTimeState();
    state.time = 150.0;
    state.score = 3000;
    EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(policy.OfferHardTime(), 150.0);
    EXPECT_EQ(policy.OfferDeathTime(), 0.0);
    policy.SetTimeState();
    EXPECT_EQ(policy.OfferHardTime(), 150.0);
    EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(policy.OfferDeathTime(), 150.0);
    EXPECT_EQ(policy.OfferHardTime(), 150.0);
    EXPECT_EQ(scripted.Remaining(), 0u);
}

TEST_F(Policy31010Test, ATimerThatFiresMovesItsStampWhateverItsSearchFound) {
    remote->texts["block_generate_script_31010"] =
        R"({"DeathTimeRange":[500,501],"HardTimeRange":[100,101]})";
    BlockGeneratePolicy31010 policy(services.Context());
    policy.SetTimeState();
    state.score = 0;  // no score or placement condition
    // The empty board has no hard set: the weighted triple is offered, the stamp moves anyway.
    state.time = 100.0;
    EXPECT_EQ(policy.GetNextBlocks(state).size(), 3u);
    EXPECT_EQ(policy.OfferHardTime(), 100.0);
    EXPECT_EQ(policy.OfferDeathTime(), 0.0);
    state.time = 199.5;
    policy.GetNextBlocks(state);
    EXPECT_EQ(policy.OfferHardTime(), 100.0) << "a full interval from the last firing";

    // Both due: only the death timer fires.
    state.time = 1000.0;
    EXPECT_EQ(policy.GetNextBlocks(state).size(), 3u);
    EXPECT_EQ(policy.OfferDeathTime(), 1000.0);
    EXPECT_EQ(policy.OfferHardTime(), 100.0);
    state.time = 1001.0;
    policy.GetNextBlocks(state);
    EXPECT_EQ(policy.OfferHardTime(), 1001.0);
}

TEST_F(Policy31010Test, TheFirstOfferWithAZeroDeathIntervalIsTheDieSet) {
    ScriptedRandomSource scripted({0, 120, 0, 2, 3, 2, 1, 0, 1, 1, 1});
    PolicyServices timed(scripted, OneBand({{2, 1}, {3, 1}, {4, 1}}));
    BlockGeneratePolicy31010 policy(timed.Context());
    policy.SetTimeState();
    state.time = 0.0;
    // On the empty board every id fits, so the die search gives its fallback [2, 3, 4] shuffled:
    // swaps (0, 1), (1, 1), (2, 1).
    EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{3, 4, 2}));
    EXPECT_EQ(scripted.Remaining(), 0u);
    EXPECT_EQ(scripted.Draws()[5], (Draw{Kind::Range, 0, 3})) << "the band's shuffle";
}

struct WayAlgorithmCase {
    int way;
    int weight;
    std::vector<int> draws;  // the draws the row takes, scripted
    BlockGenerateAlgorithm algorithm;
};

TEST(Policy31010WayAlgorithm, AlgorithmsAtEveryWeightAndDrawBoundaryDrawingOnlyWhereNeeded) {
    const WayAlgorithmCase cases[] = {
        {1, 281, {}, Clear},       {1, 280, {6}, EvolutionAdd}, {1, 280, {7}, Random},
        {2, 381, {}, Clear},       {2, 380, {5}, Clear},        {2, 380, {4}, Random},
        {3, 310, {6}, AddNoClear}, {3, 310, {7}, Random},       {3, 311, {2}, Random},
        {3, 430, {3}, Die},        {3, 431, {7}, Clear},        {3, 431, {6}, Random},
        {4, 330, {}, Random},      {4, 331, {3}, Clear},        {4, 430, {2}, Random},
        {4, 431, {}, Clear},       {5, 100, {}, Random},        {6, 500, {}, Random},
        {7, 100, {}, Random},      {-2, 100, {}, Random},
    };
    for (const WayAlgorithmCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << c.way << " W " << c.weight);
        ScriptedRandomSource scripted(c.draws);
        EXPECT_EQ(BlockGeneratePolicy31010::WayAlgorithm(c.way, c.weight, scripted), c.algorithm);
        EXPECT_EQ(scripted.Draws().size(), c.draws.size());
    }
}

TEST_F(Policy31010Test, WayZeroWeighsNothingWhileEveryOtherWayWeighsTheBoard) {
    BlockGeneratePolicy31010 policy(services.Context());
    // The board weight is defined for the Classic board only and refuses any other size, so a
    // weighing shows as that refusal.
    state.board = policy_test::BlockDataMapExtra(10, 10);
    EXPECT_EQ(policy.GetWayAlgorithm(state, 0), Random);
    EXPECT_THROW(policy.GetWayAlgorithm(state, 5), std::invalid_argument);
    EXPECT_THROW(policy.GetWayAlgorithm(state, 6), std::invalid_argument);
}

TEST_F(Policy31010Test, TheUnusedWeightRuleDrawsOneToNineOnlyForLightBoards) {
    ScriptedRandomSource scripted({5, 6});
    PolicyServices weighed(scripted);
    BlockGeneratePolicy31010 policy(weighed.Context());
    EXPECT_EQ(policy.GetAlgorithmByWeight(281), Random);
    EXPECT_TRUE(scripted.Draws().empty());
    EXPECT_EQ(policy.GetAlgorithmByWeight(280), EvolutionAdd);  // 1 + 5 = 6
    EXPECT_EQ(policy.GetAlgorithmByWeight(0), Random);          // 1 + 6 = 7
    EXPECT_EQ(scripted.Draws(), std::vector<Draw>(2, Draw{Kind::GetRandom, 0, 9}));
}

TEST_F(Policy31010Test, ANormalOfferOfFewerThanThreeIdsBecomesTheWeightedTriple) {
    // First game, S 400: way 1; the empty board weighs -14, a draw below 7 picks EvolutionAdd,
    // which a band of one template cannot make a pair from.
    PolicyServices oneTemplate(random, OneBand({{5, 2}}));
    BlockGeneratePolicy31010 policy(oneTemplate.Context());
    state.score = 400;
    for (int i = 0; i < 8; ++i) {
        const auto ids = policy.GenerateNormal(state);
        ASSERT_TRUE(ids);
        EXPECT_EQ(*ids, (std::vector<int>{5, 5, 5}));
    }
}

TEST_F(Policy31010Test, ABandOfOneRowStillOffersThreeBlocksOnEveryRoad) {
    remote->texts["block_generate_script_31010"] =
        R"({"DeathTimeRange":[300,301],"HardTimeRange":[100,101]})";
    PolicyServices oneRow(random, OneBand({{5, 3}}));
    BlockGeneratePolicy31010 policy(oneRow.Context());
    policy.SetTimeState();
    // On the empty board every road ends in the band: normal offers at 400 (the light board
    // weighs in for EvolutionAdd or Random) and 3000, then the hard timer, then the death timer.
    for (const auto& [time, score] : {std::pair{10.0, 400}, std::pair{20.0, 3000},
                                      std::pair{100.0, 400}, std::pair{300.0, 400}}) {
        state.time = time;
        state.score = score;
        EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{5, 5, 5}))
            << time;
    }
    EXPECT_EQ(policy.OfferHardTime(), 100.0);
    EXPECT_EQ(policy.OfferDeathTime(), 300.0);
}

TEST_F(Policy31010Test, WithoutAScoreBandTheOfferFailsWithItsMessage) {
    PolicyServices noTable(random);
    BlockGeneratePolicy31010 policy(noTable.Context());
    policy.SetTimeState();
    EXPECT_EQ(policy.GenerateRandomByScore(0), std::nullopt);
    for (const double time : {0.0, 130.0, 10000.0}) {
        state.time = time;
        try {
            policy.GetNextBlocks(state);
            ADD_FAILURE() << "no offer can be formed without a band";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Generate blocks error");
        }
    }
}

}  // namespace
