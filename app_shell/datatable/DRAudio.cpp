/*
 * Fills one sound row by column position, after switching the reader to the trim characters this
 * table needs.
 */
#include "app_shell/datatable/DRAudio.h"

#include "app_shell/constant/DataTable.h"
#include "app_shell/datatable/EnumCell.h"
#include "framework/datatable/DataTableExtension.h"

namespace Velmora::scripts::DataTables {

namespace Cells = GameFramework::DataTableExtension;

bool DRAudio::ParseDataRow(GameFramework::DataRowReader& row) {
    // Must come before the first read, because the setting has to be in force for the Id column
    // too.
    row.SetTrimCharacters(Constant::DataTable::DataTrimSeparators);
    id_ = row.ReadRequiredInt(0, "Id");
    themeId_ = row.ReadRequiredInt(1, "ThemeId");
    soundType_ = ReadEnumCell<Constant::SoundType>(row.ReadString(2, "SoundType"),
                                                   &Constant::SoundTypeFromNameIgnoreCase);
    // The reader's trim set does not stand in for white space here, so spaces left around the path
    // are removed separately.
    assetPath_ = std::string(Cells::TrimWhiteSpace(row.ReadString(3, "AssetPath")));
    soundGroup_ = std::string(Cells::TrimWhiteSpace(row.ReadString(4, "SoundGroup")));
    volume_ = row.ReadFloat(5, "Volume");
    priority_ = row.ReadRequiredInt(6, "Priority");
    spatialBlend_ = row.ReadFloat(7, "SpatialBlend");
    duration_ = row.ReadFloat(8, "Duration");
    return !row.HasError();
}

}  // namespace Velmora::scripts::DataTables
