/*
 * Fills one form row by column position, turning the form type cell into its enum value.
 */
#include "app_shell/datatable/DRForm.h"

#include "app_shell/datatable/EnumCell.h"

namespace Velmora::scripts::DataTables {

bool DRForm::ParseDataRow(GameFramework::DataRowReader& row) {
    id_ = row.ReadRequiredInt(0, "Id");
    // ReadEnumCell has no access to the reader, so falling back to None does not fail the row.
    formType_ = ReadEnumCell<Constant::UIFormType>(row.ReadString(1, "FormType"),
                                                   &Constant::UIFormTypeFromName);
    themeId_ = row.ReadRequiredInt(2, "ThemeId");
    assetPath_ = row.ReadString(3, "AssetPath");
    return !row.HasError();
}

}  // namespace Velmora::scripts::DataTables
