#pragma once

#include "engine/scene/WeakRef.h"
#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace GameFramework {

class UIFormLogic;

// A form has opened: its OnInit (first open) and OnOpen have run. The record waits in the
// bus's queue, so the form may be gone by the time it is heard: UIForm() then reads null.
class OpenUIFormSuccessEventArgs final : public EventArgsOf<OpenUIFormSuccessEventArgs> {
  public:
    int SerialId = 0;
    UserData UserDataValue;
    // Seconds from the open request until the form had opened.
    double Duration = 0.0;
    UIFormLogic* UIForm() const { return form_.Get(); }
    void SetUIForm(UIFormLogic& form) { form_ = engine::WeakRef<UIFormLogic>(form); }
    void Clear() override {
        SerialId = 0;
        Duration = 0.0;
        form_.Reset();
        UserDataValue.reset();
    }

  private:
    engine::WeakRef<UIFormLogic> form_;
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
