#pragma once

#include "framework/datatable/DataRowReader.h"

#include <string>
#include <string_view>

namespace Velmora::scripts::DataTables {

// One row of the "AdventureLevel" table: one level of an adventure. Columns: Id, AdventureId,
// Level, Description, ImageAssetPath, Comment.
class DRAdventureLevel {
  public:
    static constexpr std::string_view TableName = "AdventureLevel";
    // The game has nothing to show or play without these rows: an empty table fails to load.
    static constexpr bool RequiresRows = true;

    int Id() const { return id_; }
    int AdventureId() const { return adventureId_; }
    // The level number within its adventure.
    int Level() const { return level_; }
    const std::string& Description() const { return description_; }
    // The level's picture in the content package.
    const std::string& ImageAssetPath() const { return imageAssetPath_; }
    // A table cell cannot hold a line break, so the text writes one as backslash, n.
    const std::string& Comment() const { return comment_; }

    bool ParseDataRow(GameFramework::DataRowReader& row);

  private:
    int id_ = 0;
    int adventureId_ = 0;
    int level_ = 0;
    std::string description_;
    std::string imageAssetPath_;
    std::string comment_;
};

// Every two-character sequence backslash, n becomes a line break; nothing else changes.
std::string ReplaceEscapedLineBreaks(std::string_view text);

}  // namespace Velmora::scripts::DataTables
