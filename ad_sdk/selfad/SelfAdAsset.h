#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ZQ {

// One picture of a campaign (an icon, a portrait or a landscape picture). `assetUrl` is the
// remote address until the picture is in the download cache, then the cached file's path.
struct SelfAdAsset {
    std::string id;
    std::string assetUrl;
    int priority = 1;
    bool isLoaded = false;

    std::string ToString() const;
    // From the cache at once when a decodable copy is there; else a download with one retry,
    // after which the asset turns loaded and AD_ASSET_DOWNLOAD_COMPLETED is broadcast. A picture
    // that does not decode never counts as loaded.
    static void FetchPicture(const std::shared_ptr<SelfAdAsset>& asset);
};

using SelfAdAssetList = std::vector<std::shared_ptr<SelfAdAsset>>;

}  // namespace ZQ
