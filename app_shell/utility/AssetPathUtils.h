#pragma once

#include <string>
#include <string_view>

namespace Velmora::scripts::AssetPathUtils {

// "Assets/Velmora/DataTables/<name>.txt": where a shipped data table is packaged.
std::string GetDataTableAsset(std::string_view name);

}  // namespace Velmora::scripts::AssetPathUtils
