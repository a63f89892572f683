/*
 * Covers the classic generator from choosing its policy to handing out groups. The remote value
 * game_way is read as an int, the registry turns that int into a policy, and the policy stays with
 * the generator for its later offers. A test that needs a certain policy must therefore set
 * game_way before it builds the generator. Boards, remote values and random sources are supplied
 * by the tests.
 */
#include "block_generation/generator/ClassicBlockGenerator.h"
#include "block_generation/policy/BlockGeneratePolicy31010.h"
#include "block_generation/policy/BlockGeneratePolicy4119.h"
#include "support/FakeStopwatch.h"
#include "support/ScriptedRandomSource.h"
#include "tests/block_generation/generator/GeneratorTestSupport.h"
#include "tests/support/bot/GeneratorServices.h"
#include "tests/support/bot/ScopedRemoteValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace generator_test;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::BlockGeneratePolicy31010;
using Velmora::scripts::BlockGenerate::BlockGeneratePolicy4119;
using Velmora::scripts::BlockGenerate::BlockGeneratePolicyType;
using Velmora::scripts::BlockGenerate::ClassicBlockGenerator;
using Velmora::scripts::BlockGenerate::EngineRandomSource;
using Velmora::scripts::BlockGenerate::IBlockGeneratePolicy;
using Kind = ScriptedRandomSource::Kind;

// Neither value has an int equivalent, and a plain cast of one to int is undefined in C++. The
// table below expects 0 for both, as it does for numbers outside the int range.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

class ClassicBlockGeneratorTest : public ::testing::Test {
  protected:
    generator_bot::ScopedRemoteValues remote;
    engine::Random engineRandom{7};
    EngineRandomSource random{engineRandom};
    testing_support::FakeStopwatch stopwatch;
    generator_bot::GeneratorServices services{random, stopwatch};
    FakeGameState game;
};

// gameWay is what GameWay() reports and policy is the way that is actually used. They differ when
// the reported number is not registered: 4120 is reported as 4120 but served by 4119.
struct GameWayCase {
    const char* name;
    std::optional<generator_bot::RemoteValuesSource::Value> remote;  // none: absent
    int gameWay;
    int policy;
};

TEST_F(ClassicBlockGeneratorTest, GameWayChoosesThePolicyAndEveryOtherValueGetsTheDefault) {
    const GameWayCase cases[] = {
        {"absent", std::nullopt, 0, 4119},
        {"0", 0.0, 0, 4119},
        {"negative", -31010.0, -31010, 4119},
        {"4119", 4119.0, 4119, 4119},
        {"4120", 4120.0, 4120, 4119},
        {"31010", 31010.0, 31010, 31010},
        {"31010.9 is truncated", 31010.9, 31010, 31010},
        {"31010 as text", std::string("31010"), 31010, 31010},
        {"text", std::string("classic"), 0, 4119},
        {"NaN", NaN, 0, 4119},
        {"infinity", Infinity, 0, 4119},
        {"-infinity", -Infinity, 0, 4119},
        {"beyond an int", 1e300, 0, 4119},
        {"just beyond an int", 2147483648.0, 0, 4119},
    };
    for (const GameWayCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.remote) {
            remote.Set("game_way", *c.remote);
        } else {
            // The fixture's remote values last through the whole loop, so absence has to be
            // produced by erasing; otherwise a value set by an earlier row would still be read.
            remote.Erase("game_way");
        }
        EXPECT_EQ(ClassicBlockGenerator::GameWay(), c.gameWay);
        const ClassicBlockGenerator generator(game, services.Context());
        const IBlockGeneratePolicy& policy = generator.BlockGeneratePolicy();
        if (c.policy == 4119) {
            EXPECT_NE(dynamic_cast<const BlockGeneratePolicy4119*>(&policy), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<const BlockGeneratePolicy31010*>(&policy), nullptr);
        }
    }
}

TEST_F(ClassicBlockGeneratorTest, GenerateAlwaysGivesThreeGroupsOfTheirOwnTemplateCopies) {
    for (const double way : {4119.0, 31010.0}) {
        SCOPED_TRACE(way);
        remote.Set("game_way", way);
        ClassicBlockGenerator generator(game, services.Context());
        // Asking for five shows that the count is not followed: both policies still give three.
        const BlockGroupDataList groups = generator.Generate(5);
        ASSERT_EQ(groups.size(), 3u);
        for (const auto& group : groups) {
            ASSERT_TRUE(group && group->HasBlocksData());
            // Classic groups carry no colour, unlike those of the base generator, which draws one
            // for each group.
            EXPECT_EQ(group->Color(), BlockColor::None);
            EXPECT_TRUE(TemplateIdOf(*group->BlocksData()).has_value());
        }
        // The fixture's board starts with no cell set, so a trial placement left behind on it
        // would raise this count.
        EXPECT_EQ(game.board.SetCount(), 0) << "the live board is only read";
    }
}

// Full but for a bar of three along the top: the single cell, the bar of two and the bar of
// three each leave no more exposed edges than before, and the bar of three, tried last, fills
// the gap.
BlockDataMapExtra BoardWithAGapOfThree() {
    // Five cells of the top row and seven full rows make 61 of 64 occupied, so the bar of three
    // also completes the last open row.
    return ExtraBoardFromRows({"...#####", "########", "########", "########", "########",
                               "########", "########", "########"});
}

struct RevivalCase {
    double gameWay;
    // The two intervals SetTimeState draws, death first.
    ScriptedRandomSource::Draw death;
    ScriptedRandomSource::Draw hard;
};

TEST_F(ClassicBlockGeneratorTest, RevivalOffersTheBestFitBetweenSingleCellsThenRedrawsIntervals) {
    const RevivalCase cases[] = {
        {4119.0, {Kind::Range, 480, 600}, {Kind::Range, 180, 240}},
        {31010.0, {Kind::Range, 0, 240}, {Kind::Range, 120, 180}},
    };
    for (const RevivalCase& c : cases) {
        SCOPED_TRACE(c.gameWay);
        remote.Set("game_way", c.gameWay);
        game.board = BoardWithAGapOfThree();
        // Distinct values tell the draws apart. For 4119 the script is 481, 181, 482, 182: the
        // first pair goes to the constructor, the second to the revival.
        ScriptedRandomSource scripted{c.death.low + 1, c.hard.low + 1, c.death.low + 2,
                                      c.hard.low + 2};
        generator_bot::GeneratorServices own(scripted, stopwatch);
        ClassicBlockGenerator generator(game, own.Context());
        ASSERT_EQ(scripted.Draws().size(), 2u) << "the clocks start with the generator";

        const BlockGroupDataList groups = generator.GenerateRevival();
        EXPECT_EQ(TemplateIdsOf(groups), (std::vector<int>{1, 5, 1}));
        for (const auto& group : groups)
            EXPECT_EQ(group->Color(), BlockColor::None);
        // A list of exactly these four draws also shows that picking the three revival groups uses
        // no randomness.
        EXPECT_EQ(scripted.Draws(),
                  (std::vector<ScriptedRandomSource::Draw>{c.death, c.hard, c.death, c.hard}));
        if (const auto* policy =
                dynamic_cast<const BlockGeneratePolicy4119*>(&generator.BlockGeneratePolicy())) {
            // After the revival the policy must hold the second pair, 482 and 182 for 4119; a span
            // of 481 would mean that the interval was not replaced.
            EXPECT_EQ(policy->DeathTimeSpan().count(), c.death.low + 2);
            EXPECT_EQ(policy->HardTimeSpan().count(), c.hard.low + 2);
        } else {
            // The reference form of dynamic_cast throws std::bad_cast on a mismatch, so an
            // unexpected policy type fails here instead of passing unchecked.
            const auto& other =
                dynamic_cast<const BlockGeneratePolicy31010&>(generator.BlockGeneratePolicy());
            EXPECT_EQ(other.OfferDeathTimeSpan().count(), c.death.low + 2);
            EXPECT_EQ(other.OfferHardTimeSpan().count(), c.hard.low + 2);
        }
    }
}

TEST_F(ClassicBlockGeneratorTest, ATreasureWrittenIntoOneGroupLeavesTheTemplateAndTheOthersAlone) {
    game.board = BoardWithAGapOfThree();
    ClassicBlockGenerator generator(game, services.Context());
    BlockGroupDataList groups = generator.GenerateRevival();
    // Groups 0 and 2 come from the same template, which makes them the pair that would reveal a
    // shared shape map.
    ASSERT_EQ(TemplateIdsOf(groups), (std::vector<int>{1, 5, 1}));

    groups[0]->MutableBlocksData().SetExt(0, 0, BlockGameDataExtra{7});

    EXPECT_EQ(groups[0]->BlocksData()->GetExt(0, 0).ItemId, 7);
    EXPECT_EQ(groups[2]->BlocksData()->GetExt(0, 0).ItemId, 0);
    EXPECT_NE(groups[0]->BlocksData(), groups[2]->BlocksData());
    EXPECT_EQ(GameConstant::GetTamselTemplate(1, false)->GetExt(0, 0).ItemId, 0);
    const BlockGroupDataList next = generator.GenerateRevival();
    EXPECT_EQ(next[0]->BlocksData()->GetExt(0, 0).ItemId, 0);
}

// It can be constructed from the context as a policy is, but derives from nothing, so the concept
// must demand more than that constructor.
struct NotAPolicy {
    explicit NotAPolicy(const Velmora::scripts::BlockGenerate::BlockGeneratePolicyContext&) {}
};

TEST_F(ClassicBlockGeneratorTest, RegistryHoldsBothWaysInOrderAndRefusesAWayTwice) {
    static_assert(BlockGeneratePolicyType<BlockGeneratePolicy4119>);
    static_assert(BlockGeneratePolicyType<BlockGeneratePolicy31010>);
    static_assert(!BlockGeneratePolicyType<NotAPolicy>, "only policies can be registered");

    const auto& policys = ClassicBlockGenerator::Policys();
    ASSERT_EQ(policys.size(), 2u);
    EXPECT_EQ(policys.begin()->first, 4119);
    EXPECT_EQ(policys.rbegin()->first, 31010);

    try {
        // The message has to name the policy that already owns the way, not the refused name
        // "Again". Catching the exception by hand makes its text available for comparison.
        ClassicBlockGenerator::RegisterPolicy<BlockGeneratePolicy31010>(4119, "Again");
        FAIL() << "a way registered twice must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "ClassicBlockGenerator - RegisterPolicy - gameWay:4119 is already registered "
                     "as BlockGeneratePolicy4119");
    }
    ASSERT_EQ(policys.size(), 2u);
    const auto policy = ClassicBlockGenerator::CreatePolicy(4119, services.Context());
    EXPECT_NE(dynamic_cast<const BlockGeneratePolicy4119*>(policy.get()), nullptr)
        << "the refused registration changed nothing";
    // No entry has the key -1, so creation falls back to the 4119 policy instead of returning
    // null.
    const auto fallback = ClassicBlockGenerator::CreatePolicy(-1, services.Context());
    EXPECT_NE(dynamic_cast<const BlockGeneratePolicy4119*>(fallback.get()), nullptr);
}

}  // namespace
