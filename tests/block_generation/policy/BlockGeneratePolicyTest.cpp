/*
 * Checks how the base policy turns a choice of template ids into offered block groups.
 * GetNextBlocks replaces a choice of other than three ids by a weighted draw from the band and
 * throws when that draw fails too; ToBlockGroups gives each id a shape of its own. Random numbers
 * come from a script, so the expected ids follow from the picks and the rows of the band.
 */
#include "block_generation/policy/BlockGeneratePolicy.h"

#include "block_generation/policy/PolicySupport.h"
#include "game_rules/GameConstant.h"
#include "support/ScriptedRandomSource.h"
#include "tests/block_generation/policy/PolicyTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Velmora::scripts::BlockGenerate;
using policy_test::FakeGameState;
using policy_test::OfferedTemplateIds;
using policy_test::OneBand;
using policy_test::PolicyServices;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::Constant::GameConstant;
using Velmora::scripts::GameLogic::BlockColor;

// A policy whose own choice is always two ids.
class TwoIdPolicy final : public BlockGeneratePolicy<BlockGeneratePolicyConfig> {
  public:
    using BlockGeneratePolicy::BlockGeneratePolicy;
    // Neither 7 nor 8 occurs in the bands used here, so an offer of 4, 3, 2 can only come from the
    // weighted draw.
    Ids GenerateBlocks(const Velmora::scripts::GameLogic::IGameStateData&) override {
        return std::vector<int>{7, 8};
    }
};

class BasePolicyTest : public policy_test::RemoteConfigTest {};

TEST_F(BasePolicyTest, AChoiceOfOtherThanThreeIdsIsReplacedByTheWeightedTriple) {
    // Rows of Range(0, 4): [0, 1], [2, 2], [3, 3]; picks 3, 2, 0 give rows 2, 1, 0.
    ScriptedRandomSource scripted({3, 2, 0});
    PolicyServices services(scripted, OneBand({{2, 1}, {3, 1}, {4, 1}}));
    TwoIdPolicy policy(services.Context());
    FakeGameState state;
    EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{4, 3, 2}));
    // One pick is used per id, with none left over and none added for the rejected pair.
    EXPECT_EQ(scripted.Remaining(), 0u);
}

TEST_F(BasePolicyTest, TheBaseReadsOnlyTheGenericKeyAndAlwaysOffersTheWeightedTriple) {
    remote->texts["block_generate_script_0"] = R"({"CompareScore":1})";
    remote->texts["block_generate_script"] = R"({"CompareScore":2})";
    ScriptedRandomSource scripted({0, 2, 3});
    PolicyServices services(scripted, OneBand({{2, 1}, {3, 1}, {4, 1}}));
    BlockGeneratePolicy<BlockGeneratePolicyConfig> policy(services.Context());
    EXPECT_EQ(policy.PolicyId(), 0);
    // The policy id is 0, yet the text under the key ending in _0 is passed over, so the value is
    // 2 and not 1.
    EXPECT_EQ(policy.Config().CompareScore, 2);
    FakeGameState state;
    EXPECT_EQ(OfferedTemplateIds(policy.GetNextBlocks(state)), (std::vector<int>{2, 3, 4}));
}

TEST_F(BasePolicyTest, WithoutABandTheBaseReportsItsFailure) {
    ScriptedRandomSource scripted({});
    PolicyServices services(scripted);
    BlockGeneratePolicy<BlockGeneratePolicyConfig> policy(services.Context());
    FakeGameState state;
    EXPECT_EQ(policy.GenerateRandom(state), std::nullopt);
    EXPECT_EQ(policy.GenerateHard(state), std::nullopt);
    // With no band there is nothing to fall back on, so the offer fails with an exception instead
    // of coming back empty.
    EXPECT_THROW(policy.GetNextBlocks(state), std::runtime_error);
}

TEST(PolicySupport, EveryOfferedGroupHasNoColourAndAShapeOfItsOwn) {
    // Two groups made from the same template, 13, would expose a shared shape.
    const std::vector<int> ids = {13, 13, 2};
    auto groups = PolicySupport::ToBlockGroups(ids);
    ASSERT_EQ(groups.size(), 3u);
    for (const auto& group : groups)
        EXPECT_EQ(group->Color(), BlockColor::None);
    EXPECT_EQ(OfferedTemplateIds(groups), ids);

    // A write to one group must stay there; if it reached the template, later offers of 13 would
    // start with a changed cell.
    groups[0]->MutableBlocksData().SetExt(1, 1, {5});
    EXPECT_EQ(groups[0]->BlocksData()->GetExt(1, 1).ItemId, 5);
    EXPECT_EQ(groups[1]->BlocksData()->GetExt(1, 1).ItemId, 0) << "the other group of 13";
    EXPECT_EQ(GameConstant::GetTamselTemplate(13, false)->GetExt(1, 1).ItemId, 0)
        << "the shared template";
    EXPECT_NE(groups[0]->BlocksData().get(), groups[1]->BlocksData().get());
}

TEST(PolicySupport, AnIdWithoutATemplateIsRefusedRatherThanOfferedWithoutAShape) {
    const std::vector<int> ids = {2, 52, 3};
    // One bad id between two good ones refuses the whole call, so the offer is never silently
    // shortened.
    EXPECT_THROW(PolicySupport::ToBlockGroups(ids), std::logic_error);
}

TEST(PolicySupport, OnlyExactlyThreeIdsAreAnOffer) {
    EXPECT_FALSE(PolicySupport::IsOfferOfThree(std::nullopt));
    EXPECT_FALSE(PolicySupport::IsOfferOfThree(std::vector<int>{}));
    EXPECT_FALSE(PolicySupport::IsOfferOfThree(std::vector<int>{1, 2}));
    EXPECT_TRUE(PolicySupport::IsOfferOfThree(std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(PolicySupport::IsOfferOfThree(std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
