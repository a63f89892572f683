/*
 * Checks a selector that orders rows by score, keeps table order among equal scores, and returns
 * the first row strictly above the asked score.
 */
#include "block_generation/score_bands/BlockTemplateScoreSelector.h"

#include <gtest/gtest.h>

#include <vector>

using Velmora::scripts::BlockGenerate::BlockTemplateScoreSelector;
using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;

TEST(BlockTemplateScoreSelector, FirstRowAboveTheScoreOrElseTheLastRow) {
    const std::vector<DRBlockGenerateConfig> rows = {
        {1, 1, 1000, 1}, {2, 2, 200, 0}, {3, 3, 1000, 1}, {4, 4, 500, 1}};
    const BlockTemplateScoreSelector selector(rows);
    struct Case {
        int score;
        int id;
    };
    // The order searched is 2, 4, 1, 3. Score 500 passes row 4 because equality is not enough, and
    // from 1000 on no row is higher, so the last one, 3, is returned.
    const Case cases[] = {{0, 2},   {199, 2}, {200, 4},  {499, 4},
                          {500, 1}, {999, 1}, {1000, 3}, {5000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(selector.GetBlockGenerateConfig(c.score)->Id(), c.id) << c.score;
}

TEST(BlockTemplateScoreSelector, EmptyTableSelectsNothing) {
    const BlockTemplateScoreSelector selector(std::vector<DRBlockGenerateConfig>{});
    EXPECT_EQ(selector.GetBlockGenerateConfig(10), std::nullopt);
}
