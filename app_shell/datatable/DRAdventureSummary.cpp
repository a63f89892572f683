/*
 * Fills one adventure row by column position and builds the path of a level's config file from the
 * row's prefix.
 */
#include "app_shell/datatable/DRAdventureSummary.h"

#include <fmt/format.h>

namespace Velmora::scripts::DataTables {

std::string DRAdventureSummary::GetConfigAssetPath(int level) const {
    // The level is written without padding: prefix "cfg" and level 3 give "cfg/level_3.json".
    return fmt::format("{0}/level_{1}.json", configAssetPathPrefix_, level);
}

bool DRAdventureSummary::ParseDataRow(GameFramework::DataRowReader& row) {
    id_ = row.ReadRequiredInt(0, "Id");
    maxLevel_ = row.ReadRequiredInt(1, "MaxLevel");
    title_ = row.ReadString(2, "Title");
    coverAssetPath_ = row.ReadString(3, "CoverAssetPath");
    configAssetPathPrefix_ = row.ReadString(4, "ConfigAssetPathPrefix");
    return !row.HasError();
}

}  // namespace Velmora::scripts::DataTables
