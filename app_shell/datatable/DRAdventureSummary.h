#pragma once

#include "framework/datatable/DataRowReader.h"

#include <string>
#include <string_view>

namespace Velmora::scripts::DataTables {

// One row of the "AdventureSummary" table: one adventure of the content package. Columns: Id,
// MaxLevel, Title, CoverAssetPath, ConfigAssetPathPrefix.
class DRAdventureSummary {
  public:
    static constexpr std::string_view TableName = "AdventureSummary";
    // The game has nothing to show or play without these rows: an empty table fails to load.
    static constexpr bool RequiresRows = true;
    static constexpr std::string_view DefaultConfigAssetPathPrefix =
        "Assets/Velmora/Adventure/config/LevelConfig96";

    int Id() const { return id_; }
    int MaxLevel() const { return maxLevel_; }
    const std::string& Title() const { return title_; }
    const std::string& CoverAssetPath() const { return coverAssetPath_; }
    // The folder of the adventure's level files in the content package.
    const std::string& ConfigAssetPathPrefix() const { return configAssetPathPrefix_; }

    // "<ConfigAssetPathPrefix>/level_<level>.json".
    std::string GetConfigAssetPath(int level) const;

    bool ParseDataRow(GameFramework::DataRowReader& row);

  private:
    int id_ = 0;
    int maxLevel_ = 0;
    std::string title_;
    std::string coverAssetPath_;
    std::string configAssetPathPrefix_{DefaultConfigAssetPathPrefix};
};

}  // namespace Velmora::scripts::DataTables
