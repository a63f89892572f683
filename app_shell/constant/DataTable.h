#pragma once

#include "framework/datatable/DataTableExtension.h"

#include <string_view>

// The separators the Audio table is read with: cells split on TAB and trimmed of quotes.
namespace Velmora::scripts::Constant::DataTable {

inline constexpr char DataSplitSeparators = GameFramework::DataTableExtension::DataSplitSeparator;
inline constexpr std::string_view DataTrimSeparators =
    GameFramework::DataTableExtension::DataTrimSeparators;

}  // namespace Velmora::scripts::Constant::DataTable
