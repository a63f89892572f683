/*
 * Builds the packaged path of a data table by putting its name into a fixed pattern.
 */
#include "app_shell/utility/AssetPathUtils.h"

#include <fmt/format.h>

namespace Velmora::scripts::AssetPathUtils {

std::string GetDataTableAsset(std::string_view name) {
    return fmt::format("Assets/Velmora/DataTables/{0}.txt", name);
}

}  // namespace Velmora::scripts::AssetPathUtils
