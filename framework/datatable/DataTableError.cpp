/*
 * Builds the log line from whichever parts of the position are set; the comma before the column
 * appears only when a line number precedes it.
 */
#include "framework/datatable/DataTableError.h"

#include <fmt/format.h>

namespace GameFramework {

std::string DataTableError::Message() const {
    std::string where = fmt::format("Data table \"{0}\"", TableName);
    if (Line > 0) where += fmt::format(" line {0}", Line);
    if (Column >= 0) where += fmt::format("{0} column {1}", Line > 0 ? "," : "", Column);
    if (!Field.empty()) where += fmt::format(" ({0})", Field);
    return fmt::format("{0}: {1}", where, Reason);
}

}  // namespace GameFramework
