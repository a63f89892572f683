/*
 * Checks how block rows are grouped into score bands and how a score finds its band. BandsAt
 * builds small tables, the collection is constructed from them, and Ids reduces a returned band to
 * row ids so that its order can be compared. A threshold is the highest score its band covers, and
 * rows without positive weight are dropped before any band is formed. The last test covers
 * CheckBands, which reports the first problem as text or nothing.
 */
#include "block_generation/score_bands/BlockTemplateConfigCollection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Velmora::scripts::BlockGenerate::BlockTemplateConfigCollection;
using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;

namespace {

// Three rows of weight 1 for each threshold; ids number the rows, template ids are 1, 2, 3.
std::vector<DRBlockGenerateConfig> BandsAt(const std::vector<int>& thresholds) {
    // Ids run on across thresholds: BandsAt({3000, 500}) gives rows 1 to 3 score 3000 and rows 4
    // to 6 score 500.
    std::vector<DRBlockGenerateConfig> rows;
    int id = 1;
    for (const int score : thresholds) {
        for (int templateId = 1; templateId <= 3; ++templateId)
            rows.emplace_back(id++, templateId, score, 1);
    }
    return rows;
}

std::vector<int> Ids(const std::vector<DRBlockGenerateConfig>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row.Id());
    return ids;
}

}  // namespace

TEST(BlockTemplateConfigCollection, ScoreSelectsTheBandOfTheSmallestThresholdAtOrAboveIt) {
    // Table order deliberately not sorted by score.
    const BlockTemplateConfigCollection bands(BandsAt({3000, 500, 1500}));
    struct Case {
        int score;
        int band;
    };
    // A threshold belongs to its own band, so 500 stays in band 500 and 501 moves to 1500. Scores
    // below the lowest threshold take the first band, and 9000, above the top, falls back to 3000.
    const Case cases[] = {{-50, 500},   {0, 500},     {500, 500},   {501, 1500},
                          {1500, 1500}, {1501, 3000}, {3000, 3000}, {9000, 3000}};
    for (const auto& c : cases) {
        const auto band = bands.GetByScore(c.score, 31);
        ASSERT_TRUE(band) << c.score;
        ASSERT_EQ(band->size(), 3u);
        for (const auto& row : *band)
            EXPECT_EQ(row.Score(), c.band) << "score " << c.score;
    }
    EXPECT_EQ(bands.ScoreLimitedKeys(), (std::vector<int>{500, 1500, 3000}));
}

TEST(BlockTemplateConfigCollection, BinaryAndLinearThresholdLookupsDifferOnlyAboveTheTop) {
    const std::vector<int> limits = {500, 1500, 3000};
    struct Case {
        int score;
        int binary;
        int linear;
    };
    // Only the last case differs: above the top threshold the bisection stays on the last key,
    // while the linear search reports -1.
    const Case cases[] = {{0, 500, 500},      {500, 500, 500},    {501, 1500, 1500},
                          {2999, 3000, 3000}, {3000, 3000, 3000}, {3001, 3000, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(BlockTemplateConfigCollection::GetLimitKeyBinary(limits, c.score), c.binary)
            << c.score;
        EXPECT_EQ(BlockTemplateConfigCollection::GetLimitKeyByScore(limits, c.score), c.linear)
            << c.score;
    }
    const std::vector<int> none;
    EXPECT_EQ(BlockTemplateConfigCollection::GetLimitKeyBinary(none, 10), -1);
    EXPECT_EQ(BlockTemplateConfigCollection::GetLimitKeyByScore(none, 10), -1);
    // Every position of a longer list is reached by the bisection.
    std::vector<int> many;
    for (int k = 1; k <= 17; ++k)
        many.push_back(k * 100);
    // Steps of 50 test both the thresholds and the points between them. Above 1700 the linear
    // search gives -1, so the expected value is written out there.
    for (int score = 0; score <= 1800; score += 50) {
        EXPECT_EQ(
            BlockTemplateConfigCollection::GetLimitKeyBinary(many, score),
            score > 1700 ? 1700 : BlockTemplateConfigCollection::GetLimitKeyByScore(many, score))
            << score;
    }
}

TEST(BlockTemplateConfigCollection, LongBandIsCutToItsFirstRowsInTableOrder) {
    std::vector<DRBlockGenerateConfig> rows;
    for (int i = 0; i < 40; ++i)
        rows.emplace_back(100 + i, 1 + i % 51, 1000, 1);
    rows.emplace_back(1, 5, 200, 1);  // a lower band listed in between must not disturb the order
    rows.emplace_back(2, 6, 200, 1);
    rows.emplace_back(3, 7, 200, 1);
    const BlockTemplateConfigCollection bands(rows);

    const auto band = bands.GetByScore(1000, 31);
    ASSERT_TRUE(band);
    std::vector<int> expected;
    // The limit of 31 keeps ids 100 to 130 and drops 131 to 139.
    for (int i = 0; i < 31; ++i)
        expected.push_back(100 + i);
    EXPECT_EQ(Ids(*band), expected);
    EXPECT_EQ(bands.GetByScore(1000, 100)->size(), 40u);
    // A negative limit gives an existing but empty band, not nullopt, so the dereference is valid.
    EXPECT_TRUE(bands.GetByScore(1000, -1)->empty());
    // Score 0 falls into band 200, and the result holds template ids, not the row ids 1 to 3.
    EXPECT_EQ(bands.GetBlockIdsByScore(0, 31), (std::vector<int>{5, 6, 7}));
}

TEST(BlockTemplateConfigCollection, RowsWithoutPositiveWeightTakePartInNoBand) {
    const std::vector<DRBlockGenerateConfig> rows = {
        {1, 1, 100, 0}, {2, 2, 500, 5}, {3, 3, 500, -2}, {4, 4, 500, 1}, {5, 5, 500, 1}};
    const BlockTemplateConfigCollection bands(rows);
    EXPECT_EQ(bands.ScoreLimitedKeys(), (std::vector<int>{500}))
        << "the zero-weight row of score 100 starts no band of its own";
    // Score 50 would belong to threshold 100, but that row has weight 0, so the search goes on to
    // 500, where row 3 is missing for its negative weight.
    EXPECT_EQ(Ids(*bands.GetByScore(50, 31)), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(bands.AllConfigs().size(), 3u);
}

TEST(BlockTemplateConfigCollection, NoRowOfPositiveWeightMeansNoBandForAnyScore) {
    const std::vector<DRBlockGenerateConfig> rows = {{1, 1, 100, 0}, {2, 2, 500, -1}};
    const BlockTemplateConfigCollection bands(rows);
    EXPECT_EQ(bands.GetByScore(0, 31), std::nullopt);
    EXPECT_EQ(bands.GetBlockIdsByScore(600, 31), std::nullopt);
}

TEST(BlockTemplateConfigCollection, CheckBandsNamesTheBandThatCannotOfferASet) {
    struct Case {
        std::vector<DRBlockGenerateConfig> rows;
        std::optional<std::string> problem;
    };
    auto shortBand = BandsAt({500, 1000});
    // Rows 4 to 6 form band 1000, and removing the last leaves it one short of the three that an
    // offer needs.
    shortBand.pop_back();  // band 1000 keeps two rows
    auto weightless = BandsAt({500});
    weightless.emplace_back(10, 4, 800, 0);  // a weightless row makes no band, so no problem
    // In the last case 2147483647 + 1 + 1 gives 2147483649, so the sum has to be kept in a type
    // wider than int to be reported correctly.
    const Case cases[] = {
        {BandsAt({500, 1000}), std::nullopt},
        {weightless, std::nullopt},
        {shortBand, "the band of Score 1000 has 2 row(s) of positive Weight, needs at least 3"},
        {{}, "no row has a positive Weight, so no score has a band"},
        {{{1, 1, 500, INT32_MAX}, {2, 2, 500, 1}, {3, 3, 500, 1}},
         "the weights of the band of Score 500 add up to 2147483649, more than a draw covers"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlockTemplateConfigCollection(c.rows).CheckBands(), c.problem);
}
