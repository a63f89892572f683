#pragma once

#include "engine/net/HttpTypes.h"
#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <cstdint>
#include <optional>
#include <string>

namespace GameFramework {

// What every download record names: which download, where it goes, where it comes from.
class DownloadEventArgs : public EventArgs {
  public:
    int SerialId = 0;
    std::string DownloadPath;  // the file it is written to (inside the manager's root)
    std::string DownloadUri;
    UserData UserDataValue;
    void Clear() override {
        SerialId = 0;
        DownloadPath.clear();
        DownloadUri.clear();
        UserDataValue.reset();
        ClearOwn();
    }

  protected:
    virtual void ClearOwn() {}
};

// The download has been handed to the network; progress and the end follow.
class DownloadStartEventArgs final : public EventArgsOf<DownloadStartEventArgs, DownloadEventArgs> {
};

// Bytes so far, in the order they arrived; only between start and the end.
class DownloadUpdateEventArgs final
    : public EventArgsOf<DownloadUpdateEventArgs, DownloadEventArgs> {
  public:
    std::uint64_t CurrentLength = 0;
    std::optional<std::uint64_t> TotalLength;  // when the server announced the size

  private:
    void ClearOwn() override {
        CurrentLength = 0;
        TotalLength.reset();
    }
};

// The whole file is at DownloadPath.
class DownloadSuccessEventArgs final
    : public EventArgsOf<DownloadSuccessEventArgs, DownloadEventArgs> {
  public:
    std::uint64_t CurrentLength = 0;

  private:
    void ClearOwn() override { CurrentLength = 0; }
};

// Nothing was written at DownloadPath (a file already there is as it was).
class DownloadFailureEventArgs final
    : public EventArgsOf<DownloadFailureEventArgs, DownloadEventArgs> {
  public:
    engine::HttpError Error = engine::HttpError::None;
    std::string ErrorMessage;
    long Status = 0;

  private:
    void ClearOwn() override {
        Error = engine::HttpError::None;
        ErrorMessage.clear();
        Status = 0;
    }
};

}  // namespace GameFramework
