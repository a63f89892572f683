#pragma once

#include "framework/datatable/DataRowReader.h"

#include <string>
#include <string_view>

namespace Velmora::scripts::DataTables {

// One row of the "Theme" table: what a theme looks like. Columns: Id, Name, ThumbImageAsset,
// BackgroundImage, GameCellUnderPrefab, BlockPrefab, PopScorePrefab.
class DRTheme {
  public:
    static constexpr std::string_view TableName = "Theme";
    // The game has nothing to show or play without these rows: an empty table fails to load.
    static constexpr bool RequiresRows = true;

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    // The theme picker's card.
    const std::string& ThumbImageAsset() const { return thumbImageAsset_; }
    // The screen background; empty keeps whatever background is shown.
    const std::string& BackgroundImage() const { return backgroundImage_; }
    // View templates of the item pools: board cell, block piece, score pop.
    const std::string& GameCellUnderPrefab() const { return gameCellUnderPrefab_; }
    const std::string& BlockPrefab() const { return blockPrefab_; }
    const std::string& PopScorePrefab() const { return popScorePrefab_; }

    bool ParseDataRow(GameFramework::DataRowReader& row);

  private:
    int id_ = 0;
    std::string name_;
    std::string thumbImageAsset_;
    std::string backgroundImage_;
    std::string gameCellUnderPrefab_;
    std::string blockPrefab_;
    std::string popScorePrefab_;
};

}  // namespace Velmora::scripts::DataTables
