#pragma once

#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace GameFramework {

class UIFormLogic;

// A form has opened: its OnInit (first open) and OnOpen have run.
class OpenUIFormSuccessEventArgs final : public EventArgsOf<OpenUIFormSuccessEventArgs> {
  public:
    UIFormLogic* UIForm = nullptr;  // borrowed; valid while the form stays open
    UserData UserDataValue;
    void Clear() override {
        UIForm = nullptr;
        UserDataValue.reset();
    }
};

class OpenUIFormFailureEventArgs final : public EventArgsOf<OpenUIFormFailureEventArgs> {
  public:
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    UserData UserDataValue;
    void Clear() override {
        SerialId = 0;
        UIFormAssetName.clear();
        UIGroupName.clear();
        PauseCoveredUIForm = false;
        ErrorMessage.clear();
        UserDataValue.reset();
    }
};

// A form has closed (OnClose has run); it is recycled in the UI manager's next update.
class CloseUIFormCompleteEventArgs final : public EventArgsOf<CloseUIFormCompleteEventArgs> {
  public:
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    UserData UserDataValue;
    void Clear() override {
        SerialId = 0;
        UIFormAssetName.clear();
        UIGroupName.clear();
        UserDataValue.reset();
    }
};

}  // namespace GameFramework
