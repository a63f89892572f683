/*
 * Fills one theme row by column position, with only the id read as required.
 */
#include "app_shell/datatable/DRTheme.h"

namespace Velmora::scripts::DataTables {

bool DRTheme::ParseDataRow(GameFramework::DataRowReader& row) {
    id_ = row.ReadRequiredInt(0, "Id");
    name_ = row.ReadString(1, "Name");
    thumbImageAsset_ = row.ReadString(2, "ThumbImageAsset");
    backgroundImage_ = row.ReadString(3, "BackgroundImage");
    gameCellUnderPrefab_ = row.ReadString(4, "GameCellUnderPrefab");
    blockPrefab_ = row.ReadString(5, "BlockPrefab");
    popScorePrefab_ = row.ReadString(6, "PopScorePrefab");
    // Errors are checked once, after the last column, so a failed row has already had its fields
    // overwritten.
    return !row.HasError();
}

}  // namespace Velmora::scripts::DataTables
