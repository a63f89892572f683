/*
 * Fills one treasure row by column position.
 */
#include "app_shell/datatable/DRTreasure.h"

namespace Velmora::scripts::DataTables {

bool DRTreasure::ParseDataRow(GameFramework::DataRowReader& row) {
    id_ = row.ReadRequiredInt(0, "Id");
    themeId_ = row.ReadRequiredInt(1, "ThemeId");
    itemId_ = row.ReadRequiredInt(2, "ItemId");
    spriteAsset_ = row.ReadString(3, "SpriteAsset");
    attachSpriteAsset_ = row.ReadString(4, "AttachSpriteAsset");
    // One check covers the columns above; on false the fields hold whatever was read and must not
    // be used.
    return !row.HasError();
}

}  // namespace Velmora::scripts::DataTables
