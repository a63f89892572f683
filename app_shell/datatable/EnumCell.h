#pragma once

#include "framework/datatable/DataTableExtension.h"

#include <optional>
#include <string_view>

namespace Velmora::scripts::DataTables {

// An enum cell holds a member's name or its number. A cell that names no member (an unknown
// name, a number the enum does not define, an empty cell) reads as the enum's None, so a typo
// in a table leaves one screen or sound out instead of failing start-up.
template <typename E>
E ReadEnumCell(std::string_view cell, std::optional<E> (*fromName)(std::string_view)) {
    cell = GameFramework::DataTableExtension::TrimWhiteSpace(cell);
    if (const auto number = GameFramework::DataTableExtension::TryParseInt(cell)) {
        const auto value = static_cast<E>(*number);
        return ToString(value).empty() ? E::None : value;
    }
    return fromName(cell).value_or(E::None);
}

}  // namespace Velmora::scripts::DataTables
