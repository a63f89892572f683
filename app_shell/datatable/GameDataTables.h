#pragma once

#include "framework/base/UserData.h"
#include "framework/datatable/DataTableManager.h"

#include <array>
#include <string_view>

namespace Velmora::scripts::DataTables {

// The tables the game loads before its first screen, in load order.
inline constexpr std::array<std::string_view, 7> kGameDataTableNames = {
    "Form",           "Theme", "Treasure",           "AdventureSummary",
    "AdventureLevel", "Audio", "BlockGenerateConfig"};

// Starts loading the table of that name, with its row type, from its packaged asset
// (AssetPathUtils::GetDataTableAsset). False, with nothing started, when no row type has that
// name.
bool LoadGameDataTable(GameFramework::DataTableManager& manager, std::string_view tableName,
                       GameFramework::LoadDataTableCallbacks callbacks = {},
                       GameFramework::UserData userData = {});

}  // namespace Velmora::scripts::DataTables
