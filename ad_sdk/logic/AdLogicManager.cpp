#include "ad_sdk/logic/AdLogicManager.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/config/EngineRemoteConfig.h"
#include "ad_sdk/config/ServiceRemoteConfig.h"
#include "ad_sdk/core/ZQLog.h"

#include <fmt/format.h>

namespace ZQ {

void AdLogicManager::Init() {
    if (inited_) return;
    if (!platform_) {
        ZQLog::Error("AdLogicManager - Init without a platform; nothing started");
        return;
    }
    InitSetting();
    ZQLog::IntegrationLog("Init...");
    inited_ = true;
    ZQLog::IntegrationLog("Init...check platform dependencies");
    pendingCheck_ = CheckPlatformDependencies(platform_->PlayerFolder);
}

void AdLogicManager::InitSetting() {
    ZQLog::Info("InitSetting...");
    if (!platform_) return;
    settings_ = ZQSdkSettings::Load(platform_->ShippedDataFolder);
    if (!settings_) return;
    settings_->LogInfo();
    remoteConfigMode_ = settings_->remoteConfigMode;
    ZQLog::SetLogType(settings_->LogMask());
}

void AdLogicManager::Update(double elapsedSeconds) {
    // Before the check's continuation, so the configuration's first wait starts next frame.
    if (remoteConfigStarted_) {
        if (AdConfig* config = AdConfig::Instance()) config->Update(elapsedSeconds);
    }
    if (!pendingCheck_) return;
    const DependencyStatus status = *pendingCheck_;
    pendingCheck_.reset();
    servicesReady_ = status == DependencyStatus::Available;
    if (!servicesReady_)
        ZQLog::Error(fmt::format("Could not resolve all dependencies: {0}", ToString(status)));
    ZQLog::IntegrationLog(
        fmt::format("Init...dependencies checked, ServicesReady: {0}", servicesReady_));
    OnInit();
}

void AdLogicManager::OnInit() {
    InitRemoteConfig();
    if (orchestratorStart_) StartAdOrchestrator(*orchestratorStart_);
}

void AdLogicManager::InitRemoteConfig() {
    if (!platform_ || remoteConfigStarted_) return;
    const TextResources shipped(platform_->ShippedDataFolder);
    const std::filesystem::path& player = platform_->PlayerFolder;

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
    if (config == nullptr) return;
    config->Init(std::move(sources), remoteConfigMode_, shipped);
    remoteConfigStarted_ = true;
}

}  // namespace ZQ
