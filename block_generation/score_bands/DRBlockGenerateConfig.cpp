/*
 * Reads a row's four integer cells and checks that row alone, then checks all rows together by
 * building the band collection over them.
 */
#include "block_generation/score_bands/DRBlockGenerateConfig.h"

#include "block_generation/score_bands/BlockTemplateConfigCollection.h"

#include <fmt/format.h>

namespace Velmora::scripts::BlockGenerate {

bool DRBlockGenerateConfig::ParseDataRow(GameFramework::DataRowReader& row) {
    id_ = row.ReadInt(0, "Id");
    blockTemplateId_ = row.ReadInt(1, "BlockTemplateId");
    score_ = row.ReadInt(2, "Score");
    weight_ = row.ReadInt(3, "Weight");
    // Returns before the range test, so a row with a recorded error does not go on to Fail.
    if (row.HasError()) return false;
    // An id of 0 or 52 passes with weight 0 and goes to Fail with weight 1.
    if (weight_ > 0 &&
        (blockTemplateId_ < MinBlockTemplateId || blockTemplateId_ > MaxBlockTemplateId)) {
        return row.Fail(1, "BlockTemplateId",
                        fmt::format("template id {0} is not one of {1} to {2}", blockTemplateId_,
                                    MinBlockTemplateId, MaxBlockTemplateId));
    }
    return true;
}

std::optional<std::string> DRBlockGenerateConfig::ValidateDataTable(
    std::span<const DRBlockGenerateConfig> rows) {
    return BlockTemplateConfigCollection(rows).CheckBands();
}

}  // namespace Velmora::scripts::BlockGenerate
