#pragma once

#include "framework/datatable/DataRowReader.h"
#include "game_rules/ports/SoundType.h"

#include <string>
#include <string_view>

namespace Velmora::scripts::DataTables {

// One row of the "Audio" table: the sound of one kind in one theme. Columns: Id, ThemeId,
// SoundType, AssetPath, SoundGroup, Volume, Priority, SpatialBlend, Duration.
//
// Audio cells may be written in double quotes, so each cell is trimmed of quotes rather than
// white space; the asset path and the group name are then trimmed of white space as well.
class DRAudio {
  public:
    static constexpr std::string_view TableName = "Audio";
    // The game has nothing to show or play without these rows: an empty table fails to load.
    static constexpr bool RequiresRows = true;
    static constexpr int DefaultPriority = 64;

    int Id() const { return id_; }
    int ThemeId() const { return themeId_; }
    Constant::SoundType SoundType() const { return soundType_; }
    const std::string& AssetPath() const { return assetPath_; }
    // The sound group of the framework's sound manager that plays it.
    const std::string& SoundGroup() const { return soundGroup_; }
    float Volume() const { return volume_; }
    int Priority() const { return priority_; }
    float SpatialBlend() const { return spatialBlend_; }
    // The clip's length in seconds: a play of its last d seconds starts at Duration - d.
    float Duration() const { return duration_; }

    // SoundType is matched by name in any letter case (or by number): "click" is Click.
    bool ParseDataRow(GameFramework::DataRowReader& row);

  private:
    int id_ = 0;
    int themeId_ = 0;
    Constant::SoundType soundType_ = Constant::SoundType::None;
    std::string assetPath_;
    std::string soundGroup_;
    float volume_ = 0.0f;
    int priority_ = DefaultPriority;
    float spatialBlend_ = 0.0f;
    float duration_ = 0.0f;
};

}  // namespace Velmora::scripts::DataTables
