/*
 * Turns a table name into a load with the matching row type. LoadGameDataTable owns the callbacks
 * and user data and lends them to LoadFirstMatching, which tries the listed row types from left to
 * right.
 */
#include "app_shell/datatable/GameDataTables.h"

#include "app_shell/datatable/DRAdventureLevel.h"
#include "app_shell/datatable/DRAdventureSummary.h"
#include "app_shell/datatable/DRAudio.h"
#include "app_shell/datatable/DRForm.h"
#include "app_shell/datatable/DRTheme.h"
#include "app_shell/datatable/DRTreasure.h"
#include "app_shell/utility/AssetPathUtils.h"
#include "block_generation/score_bands/DRBlockGenerateConfig.h"

#include <string>
#include <utility>

namespace Velmora::scripts::DataTables {

namespace {

// The fold at the end calls tryRow once per row type; "Theme" is refused by DRForm, accepted by
// DRTheme and ignored by the types after it.
template <typename... Rows>
bool LoadFirstMatching(GameFramework::DataTableManager& manager, std::string_view tableName,
                       GameFramework::LoadDataTableCallbacks& callbacks,
                       GameFramework::UserData& userData) {
    bool started = false;
    auto tryRow = [&]<typename Row>() {
        if (started || Row::TableName != tableName) return;
        // Callbacks and user data are moved out here, so a second match would pass on emptied
        // ones; the started flag prevents that.
        manager.LoadDataTable<Row>(AssetPathUtils::GetDataTableAsset(tableName),
                                   std::move(callbacks), std::move(userData));
        started = true;
    };
    (tryRow.template operator()<Rows>(), ...);
    return started;
}

}  // namespace

bool LoadGameDataTable(GameFramework::DataTableManager& manager, std::string_view tableName,
                       GameFramework::LoadDataTableCallbacks callbacks,
                       GameFramework::UserData userData) {
    // A new table needs its row type in this list, or its name returns false.
    return LoadFirstMatching<DRForm, DRTheme, DRTreasure, DRAdventureSummary, DRAdventureLevel,
                             DRAudio, BlockGenerate::DRBlockGenerateConfig>(manager, tableName,
                                                                            callbacks, userData);
}

}  // namespace Velmora::scripts::DataTables
