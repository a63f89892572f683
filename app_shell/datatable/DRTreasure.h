#pragma once

#include "framework/datatable/DataRowReader.h"

#include <string>
#include <string_view>

namespace Velmora::scripts::DataTables {

// One row of the "Treasure" table: the pictures of one treasure item in one theme. Columns:
// Id, ThemeId, ItemId, SpriteAsset, AttachSpriteAsset. Sprites are written as
// "<atlas asset>[<sprite name>]".
class DRTreasure {
  public:
    static constexpr std::string_view TableName = "Treasure";
    // The game has nothing to show or play without these rows: an empty table fails to load.
    static constexpr bool RequiresRows = true;

    int Id() const { return id_; }
    int ThemeId() const { return themeId_; }
    // The item id on the board and in level targets; 0 is "no treasure".
    int ItemId() const { return itemId_; }
    const std::string& SpriteAsset() const { return spriteAsset_; }
    // The marker drawn on a block piece.
    const std::string& AttachSpriteAsset() const { return attachSpriteAsset_; }

    bool ParseDataRow(GameFramework::DataRowReader& row);

  private:
    int id_ = 0;
    int themeId_ = 0;
    int itemId_ = 0;
    std::string spriteAsset_;
    std::string attachSpriteAsset_;
};

}  // namespace Velmora::scripts::DataTables
