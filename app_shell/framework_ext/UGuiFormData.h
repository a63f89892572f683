#pragma once

#include <map>
#include <memory>
#include <string>

namespace REDivu::GFExtend {

// The base of every form's open data. Forms receive it as a shared pointer inside the open
// request's user data, so a form that takes a base type also accepts the openers' subtypes.
class UGuiFormData {
  public:
    virtual ~UGuiFormData() = default;

    bool ShowOpenAnimation = true;
    bool OpenTransition = false;
    std::map<std::string, std::string> AnalyticsParams;
};

using UGuiFormDataPtr = std::shared_ptr<UGuiFormData>;

}  // namespace REDivu::GFExtend
