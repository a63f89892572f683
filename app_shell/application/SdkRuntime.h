#pragma once

#include "framework/base/BaseComponent.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {
class HttpClient;
class Time;
}  // namespace engine

namespace Velmora::scripts::AppShell {

// The in-house SDK's part of one run of the application. It opens the SDK's key-value store on
// a file in the player's folder (the SDK's own records and the chosen language live there),
// tells the SDK where the shipped data and the player's folder are, gives it its frames, and
// keeps the store on disk: at the end of a frame that changed it, when the app is paused or
// quits, and at the end of the run. It gives the SDK its services: the HTTP client and the
// player's folder for the download queue's cache, the notification service (which records the
// reminders in the player's folder) and the attribution service of this build.
//
// It also hands the window's minimise and restore to the ad orchestrator (resume ads). The SDK
// itself is started by the game's ad component; each run starts it from nothing.
class SdkRuntime {
  public:
    static constexpr std::string_view kPrefsFileName = "prefs.json";
    // The title of the reminders and the app's own identifier.
    static constexpr std::string_view kProductName = "Velmora Blocks";
    static constexpr std::string_view kApplicationIdentifier = "com.velmora.blocks";
    // Where the SDK's notification events go (the game-analytics service).
    using EventReporter = std::function<void(std::string_view eventName)>;

    // `writeInBackground`: the SDK's player files go to disk on a worker (a window's runs),
    // so no frame waits for a disk.
    SdkRuntime(GameFramework::BaseComponent& base, engine::HttpClient& http,
               const std::filesystem::path& shippedDataFolder,
               const std::filesystem::path& playerFolder, bool writeInBackground,
               EventReporter report = {});
    ~SdkRuntime();
    SdkRuntime(const SdkRuntime&) = delete;
    SdkRuntime& operator=(const SdkRuntime&) = delete;

    // The SDK's part of a frame.
    void Update(const engine::Time& time);

  private:
    void SavePrefs(const char* why);
    static void ForgetSdk();

    int logMaskBefore_;
    // A failed save is not tried again every frame; pause and quit still try.
    bool frameSaveFailed_ = false;
    GameFramework::BaseComponent::Hook::Handle pauseHook_;
    GameFramework::BaseComponent::Hook::Handle resumeHook_;
    GameFramework::BaseComponent::Hook::Handle quitHook_;
};

}  // namespace Velmora::scripts::AppShell
