#pragma once

#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace GameFramework {

// A table has been read whole and replaced any earlier table of its row type.
class LoadDataTableSuccessEventArgs final : public EventArgsOf<LoadDataTableSuccessEventArgs> {
  public:
    std::string DataTableName;
    std::string DataTableAssetName;
    // Seconds from the request to the table being usable.
    double Duration = 0.0;
    UserData UserDataValue;
    void Clear() override {
        DataTableName.clear();
        DataTableAssetName.clear();
        Duration = 0.0;
        UserDataValue.reset();
    }
};

// A table could not be loaded: its asset is missing or unreadable, or a row failed (the
// message names the table, the line and the column). No row of it was kept.
class LoadDataTableFailureEventArgs final : public EventArgsOf<LoadDataTableFailureEventArgs> {
  public:
    std::string DataTableName;
    std::string DataTableAssetName;
    std::string ErrorMessage;
    UserData UserDataValue;
    void Clear() override {
        DataTableName.clear();
        DataTableAssetName.clear();
        ErrorMessage.clear();
        UserDataValue.reset();
    }
};

}  // namespace GameFramework
