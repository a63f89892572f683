/*
 * Puts one campaign picture into the loaded state, either from the download cache or by a download
 * that may finish later.
 */
#include "ad_sdk/selfad/SelfAdAsset.h"

#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/MsgDefine.h"
#include "ad_sdk/download/AssetDownloader.h"

namespace ZQ {

std::string SelfAdAsset::ToString() const {
    return "SelfAdAsset id: " + id + ", assetUrl: " + assetUrl +
           ", isLoaded: " + (isLoaded ? "True" : "False") +
           ", priority: " + std::to_string(priority);
}

void SelfAdAsset::FetchPicture(const std::shared_ptr<SelfAdAsset>& asset) {
    AssetDownloader* downloader = AssetDownloader::Instance();
    if (!asset || downloader == nullptr) return;
    // A cached file that no longer decodes is deleted there, so it is fetched again.
    if (std::string cached = downloader->GetCachedImageFilePath(asset->assetUrl); !cached.empty()) {
        asset->assetUrl = std::move(cached);
        asset->isLoaded = true;
        return;
    }
    // Weak, so a pending download does not keep an asset alive that its campaign has dropped.
    std::weak_ptr<SelfAdAsset> weak = asset;
    downloader->DownloadImage(asset->assetUrl, 1, [weak](const std::string& path) {
        std::shared_ptr<SelfAdAsset> loaded = weak.lock();
        if (!loaded) return;
        // Path, then flag, then broadcast: listeners get an asset whose address is already the
        // local file. The cached branch above sends no broadcast.
        loaded->assetUrl = path;
        loaded->isLoaded = true;
        Messenger::Broadcast<const SelfAdAsset&>(MsgDefine::AD_ASSET_DOWNLOAD_COMPLETED, *loaded);
    });
}

}  // namespace ZQ
