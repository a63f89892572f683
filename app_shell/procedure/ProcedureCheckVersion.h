#pragma once

#include "app_shell/procedure/StartupProcedure.h"
#include "framework/events/EventBus.h"
#include "framework/resource/update/VersionInfo.h"

#include <any>
#include <optional>
#include <string>

namespace GameFramework {
class WebRequestSuccessEventArgs;
class WebRequestFailureEventArgs;
}  // namespace GameFramework

namespace Velmora::scripts::Procedure {

// The version check: fetches the server's version record (15 s at most), hands its update
// prefix to the resource updater and asks whether the local version list is out of date. A
// failed request is no error: the packaged default list is unpacked when there is no local one
// and start-up goes on with the resources at hand. A record that cannot be read, an update
// prefix that is not http(s), or a forced update shows a problem with its ways on.
class ProcedureCheckVersion final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

    static constexpr const char* kVersionListLength = "VersionListLength";
    static constexpr const char* kVersionListHashCode = "VersionListHashCode";
    static constexpr const char* kVersionListCompressedLength = "VersionListCompressedLength";
    static constexpr const char* kVersionListCompressedHashCode = "VersionListCompressedHashCode";

    // The server's address followed by "/xv/v1.0.6" and "/app/version_{platform}.json", the
    // platform in lower case; the address becomes the game's content server.
    static std::string CheckVersionUrl(std::string_view serverAddress);

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;
    void Leave(GameFramework::ProcedureManager& owner, bool isShutdown) override;

  private:
    void OnWebRequestSuccess(const GameFramework::WebRequestSuccessEventArgs& args);
    void OnWebRequestFailure(const GameFramework::WebRequestFailureEventArgs& args);
    bool IsMine(const std::any& userData) const;
    // The failed-request road: the local list, or the packaged one unpacked, and no update.
    void GoOnWithLocalContent();
    void RefuseRecord(std::string_view why);

    std::optional<GameFramework::VersionInfo> versionInfo_;
    bool checkComplete_ = false;
    bool needUpdateVersion_ = false;
    int serialId_ = 0;
    GameFramework::SubscriptionToken successToken_;
    GameFramework::SubscriptionToken failureToken_;
};

}  // namespace Velmora::scripts::Procedure
