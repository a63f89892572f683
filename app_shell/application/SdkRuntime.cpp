#include "app_shell/application/SdkRuntime.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"

namespace Velmora::scripts::AppShell {

SdkRuntime::SdkRuntime(GameFramework::BaseComponent& base,
                       const std::filesystem::path& shippedDataFolder,
                       const std::filesystem::path& playerFolder)
    : logMaskBefore_(ZQ::ZQLog::GetLogType()) {
    ForgetSdk();
    engine::KeyValueStore::Shared().Open(playerFolder / std::string(kPrefsFileName));
    ZQ::AdLogicManager::Instance()->SetPlatform({shippedDataFolder, playerFolder});
    pauseHook_ = base.AddPauseHook([this] {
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
    SavePrefs("exit");
    ForgetSdk();
    ZQ::Messenger::Cleanup();
    // The folder may go with the run (tests): nothing writes to it after this.
    engine::KeyValueStore::Shared() = engine::KeyValueStore();
    ZQ::ZQLog::SetLogType(logMaskBefore_);
}

void SdkRuntime::ForgetSdk() {
    ZQ::AdSdk::Reset();
    ZQ::AdLogicManager::Reset();
    ZQ::AdConfig::Reset();
}

void SdkRuntime::Update(const engine::Time& time) {
    if (ZQ::AdLogicManager* sdk = ZQ::AdLogicManager::Instance())
        sdk->Update(time.UnscaledDeltaTime());
    if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance()) ads->Update(time.UnscaledDeltaTime());
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    if (store.HasUnsavedChanges() && !frameSaveFailed_) frameSaveFailed_ = !store.Save();
}

void SdkRuntime::SavePrefs(const char* why) {
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    if (!store.HasUnsavedChanges()) return;
    if (store.Save()) {
        frameSaveFailed_ = false;
        return;
    }
    engine::Log::Error("SdkRuntime - The SDK's records were not saved on {0}.", why);
}

}  // namespace Velmora::scripts::AppShell
