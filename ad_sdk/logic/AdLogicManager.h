#pragma once

#include "ad_sdk/ads/AdStartup.h"
#include "ad_sdk/config/RemoteMode.h"
#include "ad_sdk/core/Singleton.h"
#include "ad_sdk/logic/ZQSdkSettings.h"
#include "ad_sdk/platform/PlatformServices.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace ZQ {

// The SDK's start-up: reads the SDK settings (log mask, configuration-source mode), checks the
// platform services the SDK depends on, then starts remote configuration with its sources.
// OnInit also starts the ad orchestrator (it waits for the configuration itself). The analytics
// fan-out and notifications are not part of this build; they start from OnInit when they are.
//
// The game's ad component calls Init once, a frame after launch. The application hands over
// where things are (SetPlatform) before that and calls Update once a frame: the dependency check
// continues there, and remote configuration waits for its sources there.
class AdLogicManager : public Singleton<AdLogicManager> {
  public:
    // Where the SDK finds what the app ships and keeps what the stand-ins of the remote
    // services read.
    struct Platform {
        // The shipped data: "Text/default" and "ZQSdk/Settings".
        std::filesystem::path ShippedDataFolder;
        // The player's folder.
        std::filesystem::path PlayerFolder;
    };
    // In the player's folder: what the engine's remote settings last brought, and the
    // configuration service's values. Neither is written by the game; both may be absent.
    static constexpr std::string_view EngineSettingsFileName = "remote_settings.json";
    static constexpr std::string_view ServiceConfigFileName = "remote_config.json";

    void SetPlatform(Platform platform) { platform_ = std::move(platform); }
    // What the ad orchestrator starts with; without it no ads start.
    void SetOrchestratorStart(AdOrchestratorStart start) { orchestratorStart_ = std::move(start); }

    // The full start-up; only the first call with a platform has effect.
    void Init();
    // The SDK settings: the source mode and the log mask (defaults when the asset is missing).
    void InitSetting();
    // After the dependency check: the services the SDK stands on.
    void OnInit();
    // Remote configuration over the shipped text, the engine's settings and, when the platform
    // services are there, the configuration service.
    void InitRemoteConfig();

    // One frame: `elapsedSeconds` of real time since the previous one.
    void Update(double elapsedSeconds);

    bool inited() const { return inited_; }
    bool ServicesReady() const { return servicesReady_; }
    // The configuration source to use: Engine unless the SDK settings name another.
    RemoteMode RemoteConfigMode() const { return remoteConfigMode_; }
    const std::optional<ZQSdkSettings>& settings() const { return settings_; }

  private:
    std::optional<Platform> platform_;
    std::optional<ZQSdkSettings> settings_;
    std::optional<AdOrchestratorStart> orchestratorStart_;
    RemoteMode remoteConfigMode_ = RemoteMode::Engine;
    // The answer of the dependency check, taken up in the next frame.
    std::optional<DependencyStatus> pendingCheck_;
    bool inited_ = false;
    bool servicesReady_ = false;
    bool remoteConfigStarted_ = false;
};

}  // namespace ZQ
