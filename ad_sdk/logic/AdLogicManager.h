#pragma once

#include "ad_sdk/ads/AdStartup.h"
#include "ad_sdk/config/RemoteMode.h"
#include "ad_sdk/core/Singleton.h"
#include "ad_sdk/logic/GDPRConfirm.h"
#include "ad_sdk/logic/ZQSdkSettings.h"
#include "ad_sdk/platform/LocalAnalyticsService.h"
#include "ad_sdk/platform/PlatformServices.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace ZQ {

// The SDK's start-up: reads the SDK settings (log mask, configuration-source mode), checks the
// platform services the SDK depends on, then starts the analytics fan-out with its backends,
// remote configuration with its sources, the local reminders and the attribution wrapper, and
// one frame later the ad orchestrator.
//
// The game's ad component calls Init once, a frame after launch. The application hands over
// where things are (SetPlatform) before that and calls Update once a frame: the dependency check
// continues there, remote configuration waits for its sources there, and the orchestrator's
// start happens there.
class AdLogicManager : public Singleton<AdLogicManager> {
  public:
    // Where the SDK finds what the app ships and keeps what the stand-ins of the remote
    // services read and write.
    struct Platform {
        // The shipped data: "Text/default", "ZQSdk/Settings" and "test_devices.txt".
        std::filesystem::path ShippedDataFolder;
        // The player's folder (also the analytics services' files).
        std::filesystem::path PlayerFolder;
        // What the analytics records are stamped with; the system clock when empty.
        LocalAnalyticsService::Clock AnalyticsClock;
    };
    // In the player's folder: what the engine's remote settings last brought, and the
    // configuration service's values. Neither is written by the game; both may be absent.
    static constexpr std::string_view EngineSettingsFileName = "remote_settings.json";
    static constexpr std::string_view ServiceConfigFileName = "remote_config.json";
    static constexpr std::string_view TestDevicesFileName = "test_devices.txt";

    void SetPlatform(Platform platform) { platform_ = std::move(platform); }
    // What the ad orchestrator starts with; without it no ads start.
    void SetOrchestratorStart(AdOrchestratorStart start) { orchestratorStart_ = std::move(start); }

    // The full start-up; only the first call with a platform has effect. `canvas` is the ad
    // canvas the SDK's own views (the ad-break overlay) go under; without one the configuration
    // and analytics still start, and only those views are missing.
    void Init(engine::GameObject* canvas = nullptr);
    // The SDK settings: the source mode and the log mask (defaults when the asset is missing),
    // and the test devices.
    void InitSetting();
    // After the dependency check: the services the SDK stands on.
    void OnInit();
    // The fan-out over the game-analytics, app-analytics (only when the platform services are
    // there) and event-tracking services.
    void InitAnalytics();
    // Remote configuration over the shipped text, the engine's settings and, when the platform
    // services are there, the configuration service.
    void InitRemoteConfig();
    // The local reminders (scheduled once remote configuration is ready).
    void InitNotification();
    void InitAttribution();
    // The ad orchestrator's start, a frame after OnInit.
    void InitAdSdk();

    // One frame: `elapsedSeconds` of real time since the previous one.
    void Update(double elapsedSeconds);

    bool inited() const { return inited_; }
    bool ServicesReady() const { return servicesReady_; }
    bool AdSdkStarted() const { return adSdkStarted_; }
    engine::GameObject* canvasGo() const { return canvasGo_; }
    // The configuration source to use: Engine unless the SDK settings name another.
    RemoteMode RemoteConfigMode() const { return remoteConfigMode_; }
    const std::optional<ZQSdkSettings>& settings() const { return settings_; }
    const std::vector<std::string>& testDevices() const { return testDevices_; }

    // The stored consent (read at Init). No service of this build sends anything off the
    // machine; one that would must ask this first and send nothing while it is false.
    const GDPRConfirm& Consent() const { return consent_; }
    bool ConsentGiven() const { return !consent_.firstShow && consent_.agree; }

  private:
    void ReadTestDevices();

    std::optional<Platform> platform_;
    std::optional<ZQSdkSettings> settings_;
    std::optional<AdOrchestratorStart> orchestratorStart_;
    RemoteMode remoteConfigMode_ = RemoteMode::Engine;
    engine::GameObject* canvasGo_ = nullptr;
    std::vector<std::string> testDevices_;
    GDPRConfirm consent_;
    // The answer of the dependency check, taken up in the next frame.
    std::optional<DependencyStatus> pendingCheck_;
    bool inited_ = false;
    bool servicesReady_ = false;
    bool analyticsStarted_ = false;
    bool remoteConfigStarted_ = false;
    // Frames still to wait before the orchestrator starts; none once it has (or before OnInit).
    std::optional<int> framesUntilAdSdk_;
    bool adSdkStarted_ = false;
};

}  // namespace ZQ
