#pragma once

#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace REDivu::GFExtend {

// A dictionary was read and its texts are in the dictionary: texts on screen refresh.
class LoadDictionarySuccessEventArgs final
    : public GameFramework::EventArgsOf<LoadDictionarySuccessEventArgs> {
  public:
    std::string DictionaryAssetName;
    double Duration = 0.0;
    GameFramework::UserData UserData;
    void Clear() override {
        DictionaryAssetName.clear();
        Duration = 0.0;
        UserData.reset();
    }
};

// A dictionary could not be read (missing asset, or a text that is no dictionary); nothing
// changed.
class LoadDictionaryFailureEventArgs final
    : public GameFramework::EventArgsOf<LoadDictionaryFailureEventArgs> {
  public:
    std::string DictionaryAssetName;
    std::string ErrorMessage;
    GameFramework::UserData UserData;
    void Clear() override {
        DictionaryAssetName.clear();
        ErrorMessage.clear();
        UserData.reset();
    }
};

}  // namespace REDivu::GFExtend
