/*
 * Starts the SDK in stages spread over frames. Init loads the settings and leaves a dependency
 * result in pendingCheck_; a later Update picks it up, sets servicesReady_ and runs OnInit, which
 * starts analytics, remote configuration, notifications and attribution. The ad orchestrator
 * follows one Update later. Nothing moves past Init unless Update keeps being called.
 */
#include "ad_sdk/logic/AdLogicManager.h"

#include "ad_sdk/attribution/ZQAttribution.h"
#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/analytics/AppAnalyticsBackend.h"
#include "ad_sdk/analytics/EventTrackingBackend.h"
#include "ad_sdk/analytics/ProgressAnalyticsBackend.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/config/EngineRemoteConfig.h"
#include "ad_sdk/config/ServiceRemoteConfig.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/notification/NotificationManager.h"
#include "engine/io/AtomicFile.h"

#include <fmt/format.h>

namespace ZQ {

void AdLogicManager::Init(engine::GameObject* canvas) {
    if (inited_) return;
    // Leaves before inited_ is set, so a later Init with a platform can still start the SDK.
    if (!platform_) {
        ZQLog::Error("AdLogicManager - Init without a platform; nothing started");
        return;
    }
    InitSetting();
    ZQLog::IntegrationLog("Init...");
    canvasGo_ = canvas;
    // Without a canvas only the SDK's own views are missing; configuration and analytics are
    // what the rest of the game waits on, so they start all the same.
    if (canvasGo_ == nullptr)
        ZQLog::Warning("AdLogicManager - Init without an ad canvas; the ad-break overlay is off");
    consent_ = GDPRConfirm::LoadOrCreate();
    inited_ = true;
    ZQLog::IntegrationLog("Init...check platform dependencies");
    // Without shipped settings the services count as available, and the check alone decides.
    const bool available = !settings_ || settings_->isPlatformServicesAvailable;
    pendingCheck_ = CheckPlatformDependencies(platform_->PlayerFolder, available);
}

void AdLogicManager::InitSetting() {
    ZQLog::Info("InitSetting...");
    if (!platform_) return;
    // Read before the settings, so the test devices are known even when no settings load and the
    // function leaves early.
    ReadTestDevices();
    settings_ = ZQSdkSettings::Load(platform_->ShippedDataFolder);
    if (!settings_) return;
    settings_->LogInfo();
    remoteConfigMode_ = settings_->remoteConfigMode;
    ZQLog::SetLogType(settings_->LogMask());
}

void AdLogicManager::ReadTestDevices() {
    const auto file = platform_->ShippedDataFolder / std::string(TestDevicesFileName);
    const std::optional<std::string> text = engine::ReadWholeFile(file);
    if (!text) {
        ZQLog::Debug(fmt::format("InitSetting...no {0}", TestDevicesFileName));
        return;
    }
    std::size_t start = 0;
    // Each line becomes one entry. A text that ends in a line break gives an empty last entry too,
    // while an empty file gives none.
    while (!text->empty() && start <= text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        testDevices_.push_back(text->substr(start, end - start));
        start = end + 1;
    }
}

void AdLogicManager::Update(double elapsedSeconds) {
    // The orchestrator starts on the frame after OnInit, before this frame's other SDK work.
    if (framesUntilAdSdk_) {
        // OnInit leaves 0 here at the end of one Update, so the next Update starts the
        // orchestrator; a 1 would add one more Update of waiting.
        if (*framesUntilAdSdk_ > 0) {
            --*framesUntilAdSdk_;
        } else {
            // Cleared before the start, so the next Update does not come here again.
            framesUntilAdSdk_.reset();
            InitAdSdk();
        }
    }
    // Before the check's continuation, so the configuration's first wait starts next frame.
    if (remoteConfigStarted_) {
        if (AdConfig* config = AdConfig::Instance()) config->Update(elapsedSeconds);
    }
    if (NotificationManager* notifications = NotificationManager::Instance())
        notifications->Update(elapsedSeconds);
    if (!pendingCheck_) return;
    const DependencyStatus status = *pendingCheck_;
    // Taken and cleared first, so OnInit runs once for one check.
    pendingCheck_.reset();
    // A failed check does not stop the start: OnInit still runs, but the app analytics backend and
    // the service's configuration source are left out.
    servicesReady_ = status == DependencyStatus::Available;
    if (!servicesReady_)
        ZQLog::Error(fmt::format("Could not resolve all dependencies: {0}", ToString(status)));
    ZQLog::IntegrationLog(
        fmt::format("Init...dependencies checked, ServicesReady: {0}", servicesReady_));
    OnInit();
}

void AdLogicManager::OnInit() {
    // Both this and InitRemoteConfig choose their parts by servicesReady_, so it must be settled
    // before OnInit.
    InitAnalytics();
    InitRemoteConfig();
    InitNotification();
    InitAttribution();
    if (!adSdkStarted_ && !framesUntilAdSdk_) framesUntilAdSdk_ = 0;
}

void AdLogicManager::InitNotification() {
    // Waits for remote configuration itself, so it starts beside it.
    ZQLog::IntegrationLog("Init...NotificationManager");
    if (NotificationManager* notifications = NotificationManager::Instance()) notifications->Init();
}

void AdLogicManager::InitAttribution() {
    ZQLog::IntegrationLog("Init...Attribution");
    if (ZQAttribution* attribution = ZQAttribution::Instance()) attribution->Init();
}

void AdLogicManager::InitAnalytics() {
    if (!platform_ || analyticsStarted_) return;
    analyticsStarted_ = true;
    const LocalAnalyticsServices services =
        LocalAnalyticsServices::InFolder(platform_->PlayerFolder, platform_->AnalyticsClock);
    AnalyticsManager::Backends backends;
    backends.push_back(std::make_unique<ProgressAnalyticsBackend>(services.Progress));
    // The backend asks servicesReady_ again through the captured this, so the manager must outlive
    // it.
    if (servicesReady_)
        backends.push_back(
            std::make_unique<AppAnalyticsBackend>(services.App, [this] { return servicesReady_; }));
    EventTrackingBackend::Config tracking;
    if (settings_) {
        tracking.AppId = settings_->TrackingAppId;
        tracking.ServerUrl = settings_->TrackingServerUrl;
        tracking.Debug = settings_->TrackingDebug;
        tracking.EnableLog = settings_->TrackingEnableLog;
    }
    backends.push_back(std::make_unique<EventTrackingBackend>(services.Tracking, tracking));
    // The names are logged here because the list is moved away below.
    for (const auto& backend : backends)
        ZQLog::IntegrationLog(fmt::format("Init...Analytics add {0}", backend->Name()));
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->Init(std::move(backends));
}

void AdLogicManager::InitRemoteConfig() {
    if (!platform_ || remoteConfigStarted_) return;
    const TextResources shipped(platform_->ShippedDataFolder);
    const std::filesystem::path& player = platform_->PlayerFolder;

    // Three sources when the services are ready, two when not; the shipped defaults go in first.
    AdConfig::Sources sources;
    sources.push_back(std::make_unique<DefaultConfig>(shipped));
    EngineRemoteSettings engineSettings;
    engineSettings.LoadFile(player / std::string(EngineSettingsFileName));
    sources.push_back(std::make_unique<EngineRemoteConfig>(std::move(engineSettings)));
    if (servicesReady_)
        sources.push_back(std::make_unique<ServiceRemoteConfig>(
            player / std::string(ServiceConfigFileName), shipped));
    ZQLog::IntegrationLog(fmt::format("Init...RemoteConfig, {0} source(s)", sources.size()));

    AdConfig* config = AdConfig::Instance();
    // The started flag is set only after Init, so Update does not tick a configuration that has no
    // sources yet, and with no AdConfig a later call can try again.
    if (config == nullptr) return;
    config->Init(std::move(sources), remoteConfigMode_, shipped);
    remoteConfigStarted_ = true;
}

void AdLogicManager::InitAdSdk() {
    if (adSdkStarted_) return;
    adSdkStarted_ = true;
    // Its requests wait for remote configuration by themselves.
    ZQLog::IntegrationLog("Init...AdSdk");
    if (orchestratorStart_) {
        // A canvas given with the start data wins; the one from Init only fills a gap and may
        // itself be null.
        if (orchestratorStart_->canvas == nullptr) orchestratorStart_->canvas = canvasGo_;
        StartAdOrchestrator(*orchestratorStart_);
    }
}

}  // namespace ZQ
