#pragma once

#include "ad_sdk/config/RemoteMode.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ZQ {

// The SDK settings chosen when the app is built, shipped as the asset "ZQSdk/Settings" (the file
// "<data folder>/ZQSdk/Settings.json", a JSON object of these fields). A field the file leaves
// out keeps the value of a new asset.
struct ZQSdkSettings {
    static constexpr std::string_view AssetName = "ZQSdk/Settings";

    bool isDebugLogEnable = true;
    bool isInfoLogEnable = true;
    bool isWarringLogEnable = true;
    bool isExceptionLogEnable = true;
    bool isLogEnable = false;
    RemoteMode remoteConfigMode = RemoteMode::Engine;
    bool isForceAdLocalConfig = false;
    std::string adTestDevice;
    std::string TrackingAppId;
    std::string TrackingServerUrl;
    bool TrackingDebug = false;
    bool TrackingEnableLog = false;
    // What the platform's dependency check answers (this build's stand-in of that check):
    // false runs the start-up as on a device without the analytics and configuration services.
    bool isPlatformServicesAvailable = true;

    // The SDK log mask of the four level switches (0 when all are off).
    int LogMask() const;
    // One line of the chosen switches; ids and addresses stay out of the log.
    void LogInfo() const;

    // The asset of the data folder; none when it is missing or does not read as the settings
    // (logged "Error getting Settings: " with the reason).
    static std::optional<ZQSdkSettings> Load(const std::filesystem::path& dataFolder);
    static std::filesystem::path FileOf(const std::filesystem::path& dataFolder);
};

}  // namespace ZQ
