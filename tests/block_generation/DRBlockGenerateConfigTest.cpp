/*
 * Checks how the text of the block table becomes rows and when the whole table is refused. Read
 * parses a tab-separated string, and most cases append one or two rows to kBand500, which is valid
 * by itself, so that a failure comes from the added rows. Some faults are tied to a line, others
 * only show once the bands are formed.
 */
#include "block_generation/score_bands/DRBlockGenerateConfig.h"

#include "block_generation/score_bands/BlockTemplateConfigCollection.h"
#include "engine/core/Log.h"
#include "framework/datatable/DataTableReader.h"

#include <gtest/gtest.h>

#include <string>

using GameFramework::ReadDataTable;
using Velmora::scripts::BlockGenerate::BlockTemplateConfigCollection;
using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;

namespace {

auto Read(const std::string& text) {
    return ReadDataTable<DRBlockGenerateConfig>(DRBlockGenerateConfig::TableName, text);
}

// A valid band of threshold 500 to add the row under test to.
const std::string kBand500 = "1\t1\t500\t3\n2\t2\t500\t3\n3\t3\t500\t3\n";

}  // namespace

TEST(DRBlockGenerateConfig, RowReadsItsFourColumns) {
    // The header starting with # yields no row, and the spaces around 13 and 7 are ignored.
    const auto table =
        Read("# Id\tBlockTemplateId\tScore\tWeight\n" + kBand500 + "10\t 13 \t500\t 7\n");
    ASSERT_TRUE(table);
    const auto row = table->GetDataRow(10);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->BlockTemplateId(), 13);
    EXPECT_EQ(row->Score(), 500);
    EXPECT_EQ(row->Weight(), 7);
}

TEST(DRBlockGenerateConfig, NonNumericScoreJoinsTheBandOfThresholdZero) {
    engine::ScopedLogCapture log;
    // The unreadable score counts as 0 and is logged. The two rows with a real 0 bring that band
    // to three rows, without which the table would be refused.
    const auto table = Read(kBand500 + "4\t4\tlots\t2\n5\t5\t0\t2\n6\t6\t0\t2\n");
    ASSERT_TRUE(table);
    const BlockTemplateConfigCollection bands(table->GetAllDataRows());
    EXPECT_EQ(bands.GetBlockIdsByScore(0, 31), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(log.Contains("'lots' is not an integer"));
}

TEST(DRBlockGenerateConfig, TableThatCannotServeEveryScoreFailsToLoad) {
    struct Case {
        std::string what;
        std::string text;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"too few cells", kBand500 + "4\t4\t500\n", 4, "too few cells"},
        {"template id outside 1..51", kBand500 + "4\t52\t500\t1\n", 4,
         "template id 52 is not one of 1 to 51"},
        {"template id that is not a number", kBand500 + "4\tbar\t500\t1\n", 4,
         "template id 0 is not one of 1 to 51"},
        {"a band of two rows", kBand500 + "4\t4\t900\t1\n5\t5\t900\t1\n", 0,
         "the band of Score 900 has 2 row(s)"},
        {"no row of positive weight", "1\t1\t500\t0\n2\t2\t500\t-1\n", 0,
         "no row has a positive Weight"},
        {"an id used twice", kBand500 + "3\t9\t500\t1\n", 4, "id 3 is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ScopedLogCapture log;
        const auto table = Read(c.text);
        ASSERT_FALSE(table);
        EXPECT_EQ(table.Error()->TableName, "BlockGenerateConfig");
        EXPECT_EQ(table.Error()->Line, c.line);
        EXPECT_NE(table.Error()->Reason.find(c.reason), std::string::npos) << table.Error()->Reason;
    }
}

TEST(DRBlockGenerateConfig, RowsLeftOutOfTheBandsNeedNoValidTemplate) {
    // Template ids 0 and 99 are out of range, but weights 0 and -3 keep the rows out of every
    // band. They still count as table rows, hence 5.
    const auto table = Read(kBand500 + "4\t0\t500\t0\n5\t99\t700\t-3\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Count(), 5);
}
