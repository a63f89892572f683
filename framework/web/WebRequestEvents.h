#pragma once

#include "engine/net/HttpTypes.h"
#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace GameFramework {

// A web request was answered with a status in 200-299.
class WebRequestSuccessEventArgs final : public EventArgsOf<WebRequestSuccessEventArgs> {
  public:
    int SerialId = 0;
    std::string WebRequestUri;
    std::string Body;
    long Status = 0;
    UserData UserDataValue;
    void Clear() override {
        SerialId = 0;
        WebRequestUri.clear();
        Body.clear();
        Status = 0;
        UserDataValue.reset();
    }
};

// A web request failed: refused address, no connection, time-out, an error status (Status
// then holds it and Body what the server said), or a response over the size cap.
class WebRequestFailureEventArgs final : public EventArgsOf<WebRequestFailureEventArgs> {
  public:
    int SerialId = 0;
    std::string WebRequestUri;
    engine::HttpError Error = engine::HttpError::None;
    std::string ErrorMessage;
    long Status = 0;
    std::string Body;
    UserData UserDataValue;
    void Clear() override {
        SerialId = 0;
        WebRequestUri.clear();
        Error = engine::HttpError::None;
        ErrorMessage.clear();
        Status = 0;
        Body.clear();
        UserDataValue.reset();
    }
};

}  // namespace GameFramework
