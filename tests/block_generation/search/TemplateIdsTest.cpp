/*
 * Checks how block template ids are picked, by weight or from a pool, and turned into shapes. The
 * picking tests feed a ScriptedRandomSource the values its draws return, then compare the chosen
 * ids and, in many cases, the recorded draws with their bounds, so the number and order of draws
 * are fixed here too. A weighted draw runs from 0 to the weight total inclusive and takes the
 * first row whose running total is not below it. The fixture's tests share one constant band of
 * three rows, while each test scripts its own random values.
 */
#include "block_generation/search/TemplateIds.h"

#include "game_rules/GameConstant.h"
#include "support/ScriptedRandomSource.h"
#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::Band;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::ScoreBand;
using Velmora::scripts::Constant::GameConstant;
using Draw = ScriptedRandomSource::Draw;
using Kind = ScriptedRandomSource::Kind;

TEST(TemplateIds, TemplateCopiesAreFreshAndIdsWithoutATemplateGiveNone) {
    // An empty id list gives no list at all, while an id without a template, such as 99 below,
    // gives a list with a null in its slot.
    EXPECT_FALSE(BlockGenerateHelper::GetBlocksTemplateData(std::vector<int>{}).has_value());
    EXPECT_FALSE(BlockGenerateHelper::GetBlocksTemplateData(std::vector<int>{}, true).has_value());

    const std::vector<int> ids = {13, 99, 13};
    const auto copies = BlockGenerateHelper::GetBlocksTemplateData(ids);
    ASSERT_TRUE(copies.has_value());
    ASSERT_EQ(copies->size(), 3u);
    EXPECT_EQ((*copies)[1], nullptr);
    ASSERT_NE((*copies)[0], nullptr);
    // Id 13 is asked for twice and must give two objects; with one shared object, the write to the
    // first slot would show in the third.
    EXPECT_NE((*copies)[0], (*copies)[2]);
    (*copies)[0]->SetExt(0, 0, {7});
    EXPECT_EQ((*copies)[2]->GetExt(0, 0).ItemId, 0) << "each copy is its own";
    // The stored template must not change either, since it is the very object handed out when
    // false is passed.
    EXPECT_EQ(GameConstant::GetTamselTemplate(13, false)->GetExt(0, 0).ItemId, 0);

    const auto shared = BlockGenerateHelper::GetBlocksTemplateData(ids, false);
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ((*shared)[0], GameConstant::GetTamselTemplate(13, false));
    const auto copied = BlockGenerateHelper::GetBlocksTemplateData(ids, true);
    // With true the pointer differs from the stored template while the grid stays equal.
    EXPECT_NE((*copied)[0], GameConstant::GetTamselTemplate(13, false));
    EXPECT_EQ((*copied)[0]->Grid(), GameConstant::GetTamselTemplate(13, false)->Grid());
}

// Weights 2, 3, 5: draws 0-2 pick row 0, 3-5 row 1, 6-10 row 2.
class WeightRandomIdTest : public ::testing::Test {
  protected:
    const std::vector<Velmora::scripts::BlockGenerate::DRBlockGenerateConfig> band =
        Band({{7, 2}, {8, 3}, {9, 5}});
    // The weights add up to 10 and the upper bound is exclusive, so 11 lets 10 be drawn. Row 0
    // therefore owns three values for its weight of 2, while the other rows own as many as they
    // weigh.
    static Draw Weighted() { return {Kind::Range, 0, 11}; }
};

TEST_F(WeightRandomIdTest, ThreeWeightedPicks) {
    ScriptedRandomSource random({10, 0, 4});
    // The running totals are 2, 5 and 10, so draw 10 lands on id 9, 0 on id 7 and 4 on id 8. The
    // result is an optional, and an empty one would not equal the vector.
    EXPECT_EQ(BlockGenerateHelper::WeightRandomId(band, 3, random), (std::vector<int>{9, 7, 8}));
    EXPECT_EQ(random.Draws(), (std::vector<Draw>(3, Weighted())));
}

TEST_F(WeightRandomIdTest, ThreePicksOfOneRowHaveOneRedrawnUniformly) {
    // Row 1 three times; slot Range(0, 3) = 2 becomes row Range(0, 3) = 0.
    ScriptedRandomSource random({3, 5, 4, 2, 0});
    // The picks start as 8, 8, 8, then slot 2 takes row 0, which is id 7. The replacement row is
    // drawn without regard to weight.
    EXPECT_EQ(BlockGenerateHelper::WeightRandomId(band, 3, random), (std::vector<int>{8, 8, 7}));
    EXPECT_EQ(random.Draws(),
              (std::vector<Draw>{
                  Weighted(), Weighted(), Weighted(), {Kind::Range, 0, 3}, {Kind::Range, 0, 3}}));
}

TEST_F(WeightRandomIdTest, FewerIdsRedrawAmongTheFirstCnt) {
    ScriptedRandomSource random({6, 6, 6, 1, 1});
    // Three weighted draws are made even for two ids. All hit id 9, then slot 1 is given row 1, id
    // 8.
    EXPECT_EQ(BlockGenerateHelper::WeightRandomId(band, 2, random), (std::vector<int>{9, 8}));
    // The slot bound is the count asked for, not the three draws made, so the redraw always
    // changes a pick that is returned.
    EXPECT_EQ(random.Draws()[3], (Draw{Kind::Range, 0, 2}));
}

TEST_F(WeightRandomIdTest, SameTemplateInTwoRowsIsNotTheSameRow) {
    const auto twins = Band({{4, 1}, {4, 1}, {5, 1}});
    ScriptedRandomSource random({0, 2, 0});
    // The running totals are 1, 2 and 3, so draw 0 is row 0 and draw 2 is row 1. Rows are
    // compared, not ids, so three equal ids can come out without a redraw.
    EXPECT_EQ(BlockGenerateHelper::WeightRandomId(twins, 3, random), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(random.Remaining(), 0u) << "no redraw: rows 0, 1, 0 differ";
}

TEST_F(WeightRandomIdTest, ShortBandsAndLargeCountsDrawWithRepetition) {
    const auto two = Band({{7, 1}, {8, 1}});
    ScriptedRandomSource random({0, 2, 1});
    // Draw 1 equals the running total of row 0 and still belongs to that row, giving 7.
    EXPECT_EQ(BlockGenerateHelper::WeightRandomId(two, 3, random), (std::vector<int>{7, 8, 7}));

    const auto one = Band({{7, 4}});
    ScriptedRandomSource single({4, 0, 3, 1, 0});
    // Three picks of the only row, so slot Range(0, 3) = 1 is redrawn, again that row.
    EXPECT_EQ(BlockGenerateHelper::WeightRandomId(one, 3, single), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(single.Remaining(), 0u);

    ScriptedRandomSource five({0, 4, 10, 7, 3});
    // Five ids take five weighted draws: 0 is row 0, 4 and 3 are row 1, 10 and 7 are row 2.
    EXPECT_EQ(BlockGenerateHelper::WeightRandomId(band, 5, five),
              (std::vector<int>{7, 8, 9, 9, 8}));
}

TEST_F(WeightRandomIdTest, EmptyBandGivesNothingAndNegativeCountThrows) {
    ScriptedRandomSource random({});
    EXPECT_FALSE(BlockGenerateHelper::WeightRandomId(ScoreBand(), 3, random).has_value());
    EXPECT_FALSE(BlockGenerateHelper::WeightRandom(ScoreBand(), 3, random).has_value());
    EXPECT_TRUE(random.Draws().empty());
    try {
        // The band has rows here, so the count alone must cause the exception.
        BlockGenerateHelper::WeightRandomId(band, -1, random);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "BlockGenerateHelper - WeightRandomId failed. cnt:-1");
    }
}

TEST_F(WeightRandomIdTest, WeightRandomGivesCopiesOfThePickedTemplates) {
    ScriptedRandomSource random({10, 0, 4});
    // These are the draws of ThreeWeightedPicks, so the shapes belong to ids 9, 7 and 8 in that
    // order.
    const auto shapes = BlockGenerateHelper::WeightRandom(band, 3, random);
    ASSERT_TRUE(shapes.has_value());
    ASSERT_EQ(shapes->size(), 3u);
    EXPECT_EQ((*shapes)[0]->Grid(), GameConstant::GetTamselTemplate(9, false)->Grid());
    EXPECT_EQ((*shapes)[1]->Grid(), GameConstant::GetTamselTemplate(7, false)->Grid());
}

TEST_F(WeightRandomIdTest, FillRandomWeightIdsPicksAmongRowsNotYetUsed) {
    // 9 is taken: the candidates are rows 7 (weight 2, draws 0-2) and 8 (weight 3, draws 3-5).
    std::vector<int> ids = {9};
    ScriptedRandomSource random({3, 0, 5});
    BlockGenerateHelper::FillRandomWeightIds(ids, band, 3, random);
    // Draw 3 is past the total of 2 for id 7 and lands on 8, and draw 0 gives 7. Only two ids were
    // missing, so the third draw is made but its pick is dropped.
    EXPECT_EQ(ids, (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(random.Draws(), (std::vector<Draw>(3, {Kind::Range, 0, 6})));
}

TEST_F(WeightRandomIdTest, FillRandomWeightIdsFallsBackToTheWholeBand) {
    // Two ids missing, one unused row left: the whole band is drawn from.
    std::vector<int> ids = {7, 8};
    ScriptedRandomSource random({0, 3, 6});
    BlockGenerateHelper::FillRandomWeightIds(ids, band, 4, random);
    // Draws 0 and 3 give 7 and 8, repeating ids already in the list; the pick of the third draw is
    // dropped.
    EXPECT_EQ(ids, (std::vector<int>{7, 8, 7, 8}));
    EXPECT_EQ(random.Draws(), (std::vector<Draw>(3, Weighted())));
}

TEST_F(WeightRandomIdTest, FillRandomWeightIdsLeavesFullListsAndEmptyBandsAlone) {
    std::vector<int> full = {1, 2, 3};
    ScriptedRandomSource random({});
    BlockGenerateHelper::FillRandomWeightIds(full, band, 3, random);
    EXPECT_EQ(full, (std::vector<int>{1, 2, 3}));
    std::vector<int> shortList = {1};
    // With an empty band the list stays shorter than the count asked for, and no error is raised.
    BlockGenerateHelper::FillRandomWeightIds(shortList, ScoreBand(), 3, random);
    EXPECT_EQ(shortList, (std::vector<int>{1}));
    EXPECT_TRUE(random.Draws().empty());
}

TEST(TemplateIds, FillRandomIdsAppendsWhatIsLeftAndReturnsTheCountAskedFor) {
    // One id in the list, three wanted, one template id not yet in it: that one is appended
    // and 2 returned. The shuffle of a one-element list still makes its one draw.
    std::vector<int> ids = {5};
    const std::vector<int> pool = {5, 6, 5};
    ScriptedRandomSource random({0});
    EXPECT_EQ(BlockGenerateHelper::FillRandomIds(ids, pool, 3, random), 2);
    EXPECT_EQ(ids, (std::vector<int>{5, 6}));
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{{Kind::Range, 0, 1}}));

    // Distinct ids in pool order, shuffled (j = 2, 2, 0: [4, 3, 2] -> ... ), first two taken.
    std::vector<int> empty;
    const std::vector<int> three = {2, 3, 4, 3};
    ScriptedRandomSource shuffle({2, 2, 0});
    // The repeated 3 enters the candidates once; counted twice, it would make the shuffle need a
    // fourth draw.
    EXPECT_EQ(BlockGenerateHelper::FillRandomIds(empty, three, 2, shuffle), 2);
    // i=0 swaps with 2: [4, 3, 2]; i=1 with 2: [4, 2, 3]; i=2 with 0: [3, 2, 4].
    EXPECT_EQ(empty, (std::vector<int>{3, 2}));

    std::vector<int> full = {1, 2, 3};
    // The script is used up by now, so a full list has to return 0 without shuffling.
    EXPECT_EQ(BlockGenerateHelper::FillRandomIds(full, three, 3, shuffle), 0);
    EXPECT_EQ(full, (std::vector<int>{1, 2, 3}));
}
