/*
 * Checks the block table in the data folder rather than code made up for a test. Each test loads
 * the file through LoadShippedTable and builds the score bands from its rows, so an edit to the
 * data can fail here without any code change. The rules cover clean loading, the size and variety
 * of each band, thresholds that match the policies, and a rising share of large shapes.
 */
#include "block_generation/score_bands/BlockTemplateConfigCollection.h"
#include "block_generation/score_bands/DRBlockGenerateConfig.h"
#include "engine/core/Log.h"
#include "framework/datatable/DataTableReader.h"
#include "framework/resource/AssetPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Velmora::scripts::BlockGenerate::BlockTemplateConfigCollection;
using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;

namespace {

// The shipped table in the source tree's data folder.
GameFramework::DataTableReadResult<DRBlockGenerateConfig> LoadShippedTable() {
    const auto file = GameFramework::MapAssetPath(
        "Assets/Velmora/DataTables/BlockGenerateConfig.txt", GAME_SHIPPED_DATA_DIR);
    // An unmapped path becomes an ordinary table error, so the tests can handle it like a failed
    // read.
    if (!file)
        return GameFramework::DataTableError{
            "BlockGenerateConfig", 0, -1, {}, "unmapped asset path"};
    return GameFramework::ReadDataTableFile<DRBlockGenerateConfig>(DRBlockGenerateConfig::TableName,
                                                                   *file);
}

}  // namespace

TEST(ShippedBlockGenerateConfig, LoadsWithoutAWarning) {
    engine::ScopedLogCapture log;
    const auto table = LoadShippedTable();
    ASSERT_TRUE(table) << table.Error()->Message();
    // The streamed message is evaluated only when the expectation fails, that is, when there is a
    // first line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(ShippedBlockGenerateConfig, EveryBandOffersEnoughDistinctTemplatesAndNoneIsCut) {
    const auto table = LoadShippedTable();
    ASSERT_TRUE(table);
    const BlockTemplateConfigCollection bands(table->GetAllDataRows());
    EXPECT_EQ(bands.CheckBands(), std::nullopt);
    // AllConfigs holds only rows of positive weight, so equal sizes mean that no row has a zero or
    // negative one.
    EXPECT_EQ(bands.AllConfigs().size(), table->GetAllDataRows().size()) << "no row is left unused";
    for (const int threshold : bands.ScoreLimitedKeys()) {
        SCOPED_TRACE(threshold);
        // The limit of 1000 lies far above the allowed 31, so an oversized band shows its real
        // size instead of being cut.
        const auto band = bands.GetByScore(threshold, 1000);
        ASSERT_TRUE(band);
        EXPECT_LE(band->size(), 31u) << "the generators see only the first 31 rows";
        std::set<int> templates;
        for (const auto& row : *band) {
            EXPECT_GE(row.BlockTemplateId(), DRBlockGenerateConfig::MinBlockTemplateId);
            EXPECT_LE(row.BlockTemplateId(), DRBlockGenerateConfig::MaxBlockTemplateId);
            templates.insert(row.BlockTemplateId());
        }
        EXPECT_EQ(templates.size(), band->size()) << "a template appears once per band";
        EXPECT_GE(templates.size(), 20u) << "the searches need a wide choice of shapes";
    }
}

TEST(ShippedBlockGenerateConfig, BandsChangeExactlyAtThePolicyScores) {
    const auto table = LoadShippedTable();
    ASSERT_TRUE(table);
    const BlockTemplateConfigCollection bands(table->GetAllDataRows());
    const auto& keys = bands.ScoreLimitedKeys();
    // Death and hard offers start at 1000 and the offers turn purely weighted at 3000: a band
    // ends at each, so the difficulty steps where the policies' rules do.
    for (const int score : {1000, 3000}) {
        // A threshold is the last score of its band: 1000 still belongs to the band that ends
        // there, and 1001 opens the next.
        EXPECT_TRUE(std::ranges::find(keys, score) != keys.end()) << score;
    }
}

TEST(ShippedBlockGenerateConfig, OpeningBandIsTheGentlestAndTheTopBandHarderThanIt) {
    const auto table = LoadShippedTable();
    ASSERT_TRUE(table);
    const BlockTemplateConfigCollection bands(table->GetAllDataRows());
    // Share of the band's weight held by shapes of five or more cells (bars of five, big
    // corners, rectangles, the 3 by 3 square): the lowest band must be the gentlest.
    const std::set<int> large = {11, 12, 13, 21, 22, 23, 24, 35, 36,
                                 43, 44, 45, 46, 47, 48, 49, 50, 51};
    // With weights 6 for a small shape and 2 for a large one the share is 2 / 8 = 0.25. The cast
    // comes before the division, which would otherwise give 0. The total cannot be zero, because a
    // band holds only rows of positive weight, but the band itself must exist.
    const auto largeShare = [&](int score) {
        int total = 0;
        int heavy = 0;
        const auto band = bands.GetByScore(score, 31);
        for (const auto& row : *band) {
            total += row.Weight();
            if (large.contains(row.BlockTemplateId())) heavy += row.Weight();
        }
        return static_cast<double>(heavy) / total;
    };
    const auto& keys = bands.ScoreLimitedKeys();
    // Only the first band is compared with each later one, so the bands between may rise and fall
    // in difficulty.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_LT(largeShare(keys.front()), largeShare(keys[i])) << keys[i];
    }
    // Goes through the lookup by score at both ends. It also fails for a table with a single band,
    // for which the loop above does nothing.
    EXPECT_LT(largeShare(0), largeShare(1000000));
}
