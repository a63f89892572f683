#pragma once

#include <string>

namespace GameFramework {

// Why a data table could not be loaded, with enough of a position to find the cell in the
// text: lines count from 1 as editors show them, columns from 0 as the table layouts do.
struct DataTableError {
    std::string TableName;
    int Line = 0;     // 0 when the problem is not on one line (a missing file, a band rule)
    int Column = -1;  // -1 when the problem is not about one cell
    std::string Field;
    std::string Reason;

    // One line for the log: "Data table "Form" line 4, column 2 (ThemeId): ...".
    std::string Message() const;
};

}  // namespace GameFramework
