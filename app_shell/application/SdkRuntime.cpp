/*
 * Ties the SDK's process-wide singletons to one run of the application. The constructor resets
 * them, opens the shared key-value store and then hands out the services; Update passes on each
 * frame, and the destructor saves, resets and puts back the log mask. Since that state is global,
 * a second runtime alive at the same time would reset the first one's. Store changes reach the
 * disk through Update or SavePrefs, which share frameSaveFailed_.
 */
#include "app_shell/application/SdkRuntime.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/attribution/ZQAttribution.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/download/AssetDownloader.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "ad_sdk/notification/NotificationManager.h"
#include "ad_sdk/notification/RecordedNotificationScheduler.h"
#include "ad_sdk/selfad/PackageInstalledUtils.h"
#include "ad_sdk/selfad/SelfAd.h"
#include "app_shell/constant/AppConstant.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"

namespace Velmora::scripts::AppShell {

// The log mask is read in the initializer list, before the body touches the SDK, so the destructor
// can restore the value found here.
SdkRuntime::SdkRuntime(GameFramework::BaseComponent& base, engine::HttpClient& http,
                       const std::filesystem::path& shippedDataFolder,
                       const std::filesystem::path& playerFolder, bool writeInBackground,
                       EventReporter report)
    : logMaskBefore_(ZQ::ZQLog::GetLogType()) {
    // Comes before the SetPlatform calls, so nothing left by an earlier run in this process mixes
    // with the services given below.
    ForgetSdk();
    engine::KeyValueStore::Shared().Open(playerFolder / std::string(kPrefsFileName));
    ZQ::AdLogicManager::Instance()->SetPlatform({shippedDataFolder, playerFolder, {}});
    ZQ::AssetDownloader::Instance()->SetPlatform(http, playerFolder);
    // The campaigns live on the content server of this run, asked when the own provider starts.
    ZQ::PackageInstalledUtils::SetOwnIdentifier(std::string(kApplicationIdentifier));
    ZQ::SelfAd::Instance()->SetServerAddress(
        [] { return Constant::AppConstant::ContentServerAddress(); });
    ZQ::NotificationManager::Platform notifications;
    auto scheduler = std::make_unique<ZQ::RecordedNotificationScheduler>(
        playerFolder / std::string(ZQ::RecordedNotificationScheduler::kFileName));
    // Must be decided before the move below, which leaves the local pointer null.
    if (writeInBackground) scheduler->WriteInBackground();
    notifications.scheduler = std::move(scheduler);
    notifications.productName = std::string(kProductName);
    notifications.report = std::move(report);
    ZQ::NotificationManager::Instance()->SetPlatform(std::move(notifications));
    ZQ::ZQAttribution::Instance()->SetPlatform(
        {std::make_unique<ZQ::LoggedAttributionService>(), std::string(kApplicationIdentifier)});
    // The hook captures this, so its handle is kept as a member. Analytics hears of the pause
    // before the save, so a change it makes to the store then is written too; the ads are told
    // afterwards.
    pauseHook_ = base.AddPauseHook([this] {
        if (ZQ::AnalyticsManager* analytics = ZQ::AnalyticsManager::Instance())
            analytics->OnApplicationPause(true);
        SavePrefs("pause");
        if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance()) ads->OnApplicationPause(true);
    });
    // The window restored: a long absence may bring a resume ad.
    resumeHook_ = base.AddResumeHook([] {
        if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance()) ads->OnApplicationPause(false);
    });
    quitHook_ = base.AddQuitHook([this] { SavePrefs("quit"); });
}

SdkRuntime::~SdkRuntime() {
    // Has to run first: the shared store is replaced by a fresh one further down, and unsaved
    // changes would go with the old one.
    SavePrefs("exit");
    ForgetSdk();
    ZQ::Messenger::Cleanup();
    // The folder may go with the run (tests): nothing writes to it after this.
    engine::KeyValueStore::Shared() = engine::KeyValueStore();
    ZQ::ZQLog::SetLogType(logMaskBefore_);
}

void SdkRuntime::ForgetSdk() {
    ZQ::AdSdk::Reset();
    ZQ::SelfAd::Reset();
    ZQ::PackageInstalledUtils::Reset();
    // The downloader first: it cancels its request while the client is still there.
    ZQ::AssetDownloader::Reset();
    ZQ::NotificationManager::Reset();
    ZQ::ZQAttribution::Reset();
    ZQ::AdLogicManager::Reset();
    ZQ::AdConfig::Reset();
    ZQ::AnalyticsManager::Reset();
}

void SdkRuntime::Update(const engine::Time& time) {
    if (ZQ::AdLogicManager* sdk = ZQ::AdLogicManager::Instance())
        sdk->Update(time.UnscaledDeltaTime());
    if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance()) ads->Update(time.UnscaledDeltaTime());
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    // Checked after the updates above, so changes they make are saved in the same frame. One
    // failed save sets the flag and stops these attempts until SavePrefs succeeds.
    if (store.HasUnsavedChanges() && !frameSaveFailed_) frameSaveFailed_ = !store.Save();
}

void SdkRuntime::SavePrefs(const char* why) {
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    // With nothing to write, frameSaveFailed_ stays as it is.
    if (!store.HasUnsavedChanges()) return;
    if (store.Save()) {
        // The disk takes writes again, so Update may resume its saves.
        frameSaveFailed_ = false;
        return;
    }
    engine::Log::Error("SdkRuntime - The SDK's records were not saved on {0}.", why);
}

}  // namespace Velmora::scripts::AppShell
