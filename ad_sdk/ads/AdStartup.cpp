/*
 * Connects the orchestrator to this platform by giving it a way to open addresses and a factory
 * that turns configured names into providers. An unknown name yields null.
 */
#include "ad_sdk/ads/AdStartup.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/ads/HouseAdProvider.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/selfad/SelfAdWrapper.h"
#include "engine/platform/UrlOpener.h"

namespace ZQ {

std::unique_ptr<AdBase> CreateAdItem(const std::string& name,
                                     const HousePictureLoader& loadPicture) {
    if (name == HouseAdProvider::Name) {
        HouseAdProvider::Services services;
        services.loadPicture = loadPicture;
        return std::make_unique<HouseAdProvider>(std::move(services));
    }
    if (name == SelfAdWrapper::Name) return std::make_unique<SelfAdWrapper>(loadPicture);
    return nullptr;
}

void StartAdOrchestrator(const AdOrchestratorStart& start) {
    AdSdk* sdk = AdSdk::Instance();
    if (sdk == nullptr) return;
    // The desktop's browser, for http and https addresses only (the opener refuses others).
    auto opener = std::make_shared<engine::UrlOpener>();
    // The handler shares ownership of the opener, which therefore lives on after this function
    // returns.
    sdk->SetUrlOpener([opener](const std::string& url) {
        ZQLog::Info("AdSdk opens " + url);
        opener->Open(url);
    });
    sdk->Init(
        start.canvas,
        [loadPicture = start.loadPicture](const std::string& name) {
            return CreateAdItem(name, loadPicture);
        },
        start.autoShowBanner);
}

}  // namespace ZQ
