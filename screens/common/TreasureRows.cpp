/*
 * Finds treasure table rows for the running theme and turns a row's sprite text into a sprite from
 * the installed theme atlases.
 */
#include "screens/common/TreasureRows.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/theme/ThemeComponent.h"
#include "framework/datatable/DataTableManager.h"
#include "screens/common/ThemeSprites.h"

namespace Velmora::scripts::UI::TreasureRows {

std::optional<DataTables::DRTreasure> Find(int itemId) {
    GameFramework::DataTableManager* tables = GameEntry::DataTable;
    // Ids of zero and below count as no item and never reach the table.
    if (!tables || itemId <= 0) return std::nullopt;
    const int theme = GameEntry::ThemeManager ? GameEntry::ThemeManager->ThemeId()
                                              : FrameworkComponents::ThemeComponent::LaunchThemeId;
    return tables->GetDataRow<DataTables::DRTreasure>(
        [theme, itemId](const DataTables::DRTreasure& row) {
            return row.ThemeId() == theme && row.ItemId() == itemId;
        });
}

std::optional<engine::Sprite> Sprite(std::string_view spriteAsset) {
    // Searches from the end, so an earlier bracket in the asset part does no harm.
    const std::size_t open = spriteAsset.rfind('[');
    if (open == std::string_view::npos || spriteAsset.empty() || spriteAsset.back() != ']')
        return std::nullopt;
    const std::string_view atlas = spriteAsset.substr(0, open);
    // The 2 drops both brackets: "T_UI.x[gem]" has 11 characters and its bracket at 6, so 11 - 6 -
    // 2 = 3 leaves "gem".
    const std::string_view name = spriteAsset.substr(open + 1, spriteAsset.size() - open - 2);
    if (name.empty()) return std::nullopt;
    // The dot is part of the match, so "_UI" must end the name before the extension. Any other
    // atlas text, even an empty one, falls to the Main atlas.
    if (atlas.find("_UI.") != std::string_view::npos) return ThemeSprites::UI(name);
    return ThemeSprites::Main(name);
}

}  // namespace Velmora::scripts::UI::TreasureRows
