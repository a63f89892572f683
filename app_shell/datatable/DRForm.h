#pragma once

#include "app_shell/constant/UIFormType.h"
#include "framework/datatable/DataRowReader.h"

#include <string>
#include <string_view>

namespace Velmora::scripts::DataTables {

// One row of the "Form" table: the view a form kind opens in one theme. Columns: Id,
// FormType, ThemeId, AssetPath. Group, Priority and PauseCoveredUIForm are not columns: every
// form of the game opens the same way.
class DRForm {
  public:
    static constexpr std::string_view TableName = "Form";
    // The game has nothing to show or play without these rows: an empty table fails to load.
    static constexpr bool RequiresRows = true;
    static constexpr std::string_view DefaultGroup = "Default";

    int Id() const { return id_; }
    Constant::UIFormType FormType() const { return formType_; }
    int ThemeId() const { return themeId_; }
    const std::string& AssetPath() const { return assetPath_; }
    std::string_view Group() const { return DefaultGroup; }
    int Priority() const { return 0; }
    bool PauseCoveredUIForm() const { return false; }

    // FormType is matched by exact name (or number): "uigamemode" names no kind and reads as
    // None.
    bool ParseDataRow(GameFramework::DataRowReader& row);

  private:
    int id_ = 0;
    Constant::UIFormType formType_ = Constant::UIFormType::None;
    int themeId_ = 0;
    std::string assetPath_;
};

}  // namespace Velmora::scripts::DataTables
