/*
 * Checks the rules that turn a score and a player's history into a way number. The best score C,
 * or the compare score K in a first game, selects one of four columns of rules; the score S is
 * then tested against fractions of C, partly lowered by an allowance, and some columns hand over
 * to a shared tail. The helpers are tested by themselves, then each policy runs through a table of
 * cases in ExpectWays, which loads a case into the player and the state and calls ChooseWay.
 */
#include "block_generation/policy/PolicyDecision.h"

#include "block_generation/policy/BlockGeneratePolicy31010.h"
#include "block_generation/policy/BlockGeneratePolicy4119.h"
#include "engine/core/Random.h"
#include "tests/block_generation/policy/PolicyTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Velmora::scripts::BlockGenerate;
using policy_test::FakeGameState;
using policy_test::PolicyServices;

TEST(PolicyDecision, RatiosAreTheSinglePrecisionValuesNearestToEighteenths) {
    // Exact comparison matters: thresholds are built from these values, so a change in the last
    // digit could move a score to another way.
    EXPECT_EQ(PolicyDecision::Ratio5, 0.2777778f);
    EXPECT_EQ(PolicyDecision::Ratio7, 0.3888889f);
    EXPECT_EQ(PolicyDecision::Ratio11, 0.6111111f);
    EXPECT_EQ(PolicyDecision::Ratio13, 0.7222222f);
    EXPECT_EQ(PolicyDecision::Ratio16, 0.8888889f);
    EXPECT_EQ(PolicyDecision::Ratio20, 1.1111112f);
}

TEST(PolicyDecision, TheAllowanceIsTakenFromTheExactDifference) {
    // The allowance is a tenth of the first value minus the second, with no lower limit: 1000 and
    // 2000 give -100.
    EXPECT_EQ(PolicyDecision::LowGradeAllowance(1000, 0), 100.0f);
    EXPECT_EQ(PolicyDecision::LowGradeAllowance(1000, 999), 0.1f);
    EXPECT_EQ(PolicyDecision::LowGradeAllowance(1000, 2000), -100.0f);
    // The difference leaves an int; it must not wrap into a large negative allowance.
    EXPECT_EQ(PolicyDecision::LowGradeAllowance(2'000'000'000, -2'000'000'000), 4.0e8f);
}

TEST(PolicyDecision, AMalformedTableIsRefusedInsteadOfReadPastItsEnd) {
    using namespace PolicyDecision;
    // 900 and 1000 are both within 1440, so the first column applies. 900 is above 5/18 of 1000,
    // about 277.8, so the only row does not match and no row follows it.
    constexpr WayRule NoLastRow[] = {AtMost(Ratio5, 1)};
    // Tail() passes control to the fifth table. That works when the fifth table gives a plain
    // result, as in the last check, but a Tail() inside the fifth table has nowhere to go.
    constexpr WayRule TailOnly[] = {Tail()};
    constexpr WayRule Fine[] = {Otherwise(3)};
    EXPECT_THROW(ChooseWay({NoLastRow, Fine, Fine, Fine, Fine}, {900, 1000, 1440, 0.0f}),
                 std::logic_error);
    EXPECT_THROW(ChooseWay({TailOnly, Fine, Fine, Fine, TailOnly}, {900, 1000, 1440, 0.0f}),
                 std::logic_error);
    EXPECT_EQ(ChooseWay({TailOnly, Fine, Fine, Fine, Fine}, {900, 1000, 1440, 0.0f}), 3);
}

struct WayCase {
    const char* name;
    int playCount;
    int bestScore;
    // The default policy's rows apply the allowance at a count of 2 but not at 1; the alternative
    // policy's rows apply it even at 0.
    int lowGradeCount;
    int lowGradeScore;
    int score;
    // 0 stands for a random choice without a way.
    int way;
};

template <typename Policy>
void ExpectWays(std::span<const WayCase> cases) {
    engine::Random seeded(1);
    EngineRandomSource random(seeded);
    PolicyServices services(random, policy_test::OneBand({{2, 1}, {3, 1}, {4, 1}}));
    for (const WayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": S " << c.score);
        services.player.playCount = c.playCount;
        services.player.bestScore = c.bestScore;
        services.player.lowGradeCount = c.lowGradeCount;
        services.player.lowGradeScore = c.lowGradeScore;
        // Built anew for each case, after the player fields are set, so that no policy carries
        // over values from an earlier case.
        const Policy policy(services.Context());
        FakeGameState state;
        state.score = c.score;
        EXPECT_EQ(policy.ChooseWay(state), c.way);
    }
}

// Both tables hold only while CompareScore keeps its default; another value would move the column
// limits 1440, 2880 and 5760.
class DecisionTreeTest : public ScopedAdConfigTest {};

// K = 1440 (the default CompareScore). Each pair of rows straddles one threshold.
TEST_F(DecisionTreeTest, DefaultPolicyWaysAtEveryThreshold) {
    // With C = 2000 and a low-grade score of 1000, two low grades give an allowance of 100. The
    // limit 13/18 C then drops from 1444.4 to 1344.4, so a score of 1345 gets way 1 instead of 3.
    // A play count of 0 puts K in place of C, so the best score of 99999 has no effect.
    const WayCase cases[] = {
        {"first game: C = K", 0, 99999, 0, 0, 400, 1},
        {"7/18 C = 560", 0, 0, 0, 0, 560, 1},
        {"16/18 C = 1280", 0, 0, 0, 0, 1280, 1},
        {"C - A = 1440", 0, 0, 0, 0, 1281, 5},
        {"20/18 C = 1600", 0, 0, 0, 0, 1600, 5},
        {"above 20/18 C", 0, 0, 0, 0, 1601, 3},
        {"A 100: above C - A, not above 20/18 C", 1, 1000, 2, 0, 950, 5},
        {"A 100: above 20/18 C = 1111.1", 1, 1000, 2, 0, 1112, 3},
        {"A 100: 20/18 C = 1111.1", 1, 1000, 2, 0, 1111, 5},
        {"C = K is the first column", 1, 1440, 0, 0, 1300, 5},
        {"C = K + 1 is the second", 1, 1441, 0, 0, 1300, 6},
        {"C = 2K is the second", 1, 2880, 0, 0, 1000, 1},
        {"C = 2K + 1 is the third", 1, 2881, 0, 0, 1000, 6},
        {"C = 4K is the third", 1, 5760, 0, 0, 2000, 6},
        {"C = 4K + 1 is the fourth", 1, 5761, 0, 0, 2000, 3},
        {"2nd: 11/18 C = 1222.2", 1, 2000, 0, 0, 1222, 1},
        {"2nd: 13/18 C = 1444.4", 1, 2000, 0, 0, 1223, 3},
        {"2nd: 13/18 C = 1444.4 (2)", 1, 2000, 0, 0, 1444, 3},
        {"2nd: 16/18 C = 1777.8", 1, 2000, 0, 0, 1445, 1},
        {"2nd: 20/18 C = 2222.2", 1, 2000, 0, 0, 1778, 6},
        {"2nd: 20/18 C = 2222.2 (2)", 1, 2000, 0, 0, 2222, 6},
        {"2nd: above", 1, 2000, 0, 0, 2223, 3},
        {"2nd, A 100: 13/18 C - A = 1344.4", 1, 2000, 2, 1000, 1344, 3},
        {"2nd, A 100: above it", 1, 2000, 2, 1000, 1345, 1},
        {"2nd, one low grade: no allowance", 1, 2000, 1, 1000, 1345, 3},
        {"3rd: 5/18 C = 1388.9", 1, 5000, 0, 0, 1388, 1},
        {"3rd: 7/18 C = 1944.4", 1, 5000, 0, 0, 1389, 6},
        {"3rd: tail 11/18 C = 3055.6", 1, 5000, 0, 0, 1945, 1},
        {"3rd: tail 13/18 C = 3611.1", 1, 5000, 0, 0, 3056, 3},
        {"3rd: tail 16/18 C = 4444.4", 1, 5000, 0, 0, 3612, 1},
        {"3rd: tail above", 1, 5000, 0, 0, 4445, 3},
        {"4th: 7/18 C = 2722.2", 1, 7000, 0, 0, 1945, 3},
        {"4th: tail 11/18 C = 4277.8", 1, 7000, 0, 0, 2723, 1},
        {"4th: tail 13/18 C = 5055.6", 1, 7000, 0, 0, 4278, 3},
        {"4th: tail 16/18 C = 6222.2", 1, 7000, 0, 0, 5056, 1},
        {"4th: tail above", 1, 7000, 0, 0, 6223, 3},
        // 16/18 x 20000000 is 17777777.8, which single precision holds as 17777778.
        {"single precision: on the rounded threshold", 1, 20000000, 0, 0, 17777778, 1},
        {"single precision: above it", 1, 20000000, 0, 0, 17777780, 3},
    };
    // Between 16777216 and 33554432 single precision holds only even whole numbers, so the next
    // value after 17777778 is 17777780.
    ExpectWays<BlockGeneratePolicy4119>(cases);
}

// A' = (C - LowGradeScore) / 10 counts whatever the low-grade count; 2K = 2880.
TEST_F(DecisionTreeTest, AlternativePolicyWaysAtEveryThreshold) {
    // A low-grade score of 5000 against C = 1440 gives A' = -356, which raises C - A' to 1796 and
    // keeps 1297 at way 1. In the fourth column some limits are lowered by 2K instead: 7/18 of
    // 30000 is 11666.7, less 2880 is 8786.7, so 8787 already falls to the tail.
    const WayCase cases[] = {
        {"16/18 C = 1280", 0, 0, 0, 0, 1280, 1},
        {"C - A' = 1296", 0, 0, 0, 0, 1296, 1},
        {"above C - A'", 0, 0, 0, 0, 1297, 5},
        {"negative A' raises C - A' to 1796", 0, 0, 0, 5000, 1297, 1},
        {"play count below 0 is a first game", -1, 20000, 0, 0, 1297, 5},
        {"20/18 C = 1600", 0, 0, 0, 0, 1600, 5},
        {"above 20/18 C", 0, 0, 0, 0, 1601, 3},
        {"A' without low grades", 1, 1000, 0, 2000, 1100, 1},
        {"A' -100: above C - A'", 1, 1000, 0, 2000, 1101, 5},
        {"2nd: 5/18 C = 555.6", 1, 2000, 0, 0, 555, 1},
        {"2nd: above it is Random, no way", 1, 2000, 0, 0, 556, 0},
        {"C = K + 1: 5/18 C = 400.3", 1, 1441, 0, 0, 400, 1},
        {"C = K + 1: above it", 1, 1441, 0, 0, 401, 0},
        {"C = K is the first column", 1, 1440, 0, 0, 1440, 5},
        {"C = 2K is the second", 1, 2880, 0, 0, 801, 0},
        {"C = 2K + 1 is the third: tail 11/18 C", 1, 2881, 0, 0, 801, 1},
        {"3rd: tail 16/18 C = 2560.9", 1, 2881, 0, 0, 2560, 1},
        {"3rd: tail above", 1, 2881, 0, 0, 2561, 3},
        {"C = 4K", 1, 5760, 0, 0, 2000, 1},
        {"4th: 5/18 C = 8333.3", 1, 30000, 0, 0, 8333, 1},
        {"4th: 7/18 C - 2K = 8786.7", 1, 30000, 0, 0, 8334, 3},
        {"4th: tail 11/18 C = 18333.3", 1, 30000, 0, 0, 8787, 1},
        {"4th: tail 13/18 C - 2K = 18786.7", 1, 30000, 0, 0, 18334, 3},
        {"4th: tail 16/18 C = 26666.7", 1, 30000, 0, 0, 18787, 1},
        {"4th: tail above", 1, 30000, 0, 0, 26667, 3},
        {"single precision: on the rounded threshold", 1, 20000000, 0, 0, 17777778, 1},
        {"single precision: above it", 1, 20000000, 0, 0, 17777780, 3},
    };
    ExpectWays<BlockGeneratePolicy31010>(cases);
}

}  // namespace
