/*
 * Turns a downloaded campaign text into a rotating list of promoted apps whose pictures are loaded
 * or on their way. Init starts the download, OnFetchConfig parses the text into a queue of small
 * steps, and RunSteps takes one step at a time until AddCampaign has appended the apps. The query
 * methods read that same list, so they find nothing before those steps have run. SetServerAddress
 * has to come before Init when a built-in address is to be used.
 */
#include "ad_sdk/selfad/SelfAd.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/core/TypeName.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/download/AssetDownloader.h"
#include "ad_sdk/selfad/PackageInstalledUtils.h"

#include <algorithm>
#include <map>

namespace ZQ {

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string SelfAd::BuiltIn(std::string_view path) const {
    return (serverAddress_ ? serverAddress_() : std::string()) + std::string(path);
}

void SelfAd::Init(std::string confUrl, std::string iconUrl, std::string picUrl) {
    if (isInit_) return;
    // Set before the download starts, so a later Init does nothing, even when the first fetch
    // brought no campaigns.
    isInit_ = true;
    mConfUrl = confUrl.empty() ? BuiltIn(kConfPath) : std::move(confUrl);
    mIconUrl = iconUrl.empty() ? BuiltIn(kIconPath) : std::move(iconUrl);
    mPicUrl = picUrl.empty() ? BuiltIn(kPicPath) : std::move(picUrl);
    AssetDownloader* downloader = AssetDownloader::Instance();
    if (downloader == nullptr) return;
    // The answer may come when the SelfAd is gone, so the callback asks Instance again and holds
    // no `this`.
    downloader->DownloadContent(mConfUrl, kConfRetries, [](const std::string& content) {
        if (SelfAd* self = SelfAd::Instance()) self->OnFetchConfig(content);
    });
}

void SelfAd::OnFetchConfig(const std::string& content) {
    ZQLog::Debug("AdSdk selfad DownloadContent content: " + content);
    if (content.empty()) return;
    std::string error;
    std::optional<JsonSelfAd> parsed = JsonSelfAd::FromJson(content, error);
    if (!parsed) {
        ZQLog::Debug("SelfAd FromJson ex : " + error + " ,content : " + content);
        return;
    }
    // An empty own identifier switches the self filter off.
    const std::string& own = PackageInstalledUtils::OwnIdentifier();
    // One entry per frame: icons first (each fetched and filed under its app), then the apps.
    auto icons = std::make_shared<std::map<std::string, SelfAdAssetList>>();
    auto steps = std::make_shared<Steps>();
    // With 3 icons and 2 apps, none filtered out, the icons become steps 0 to 2 and the apps steps
    // 3 and 4, so each app finds its icons already filed.
    for (const std::string& entry : parsed->icon) {
        SelfAdEntry icon = SelfAdEntry::Parse(entry);
        if (!own.empty() && icon.package == own) continue;
        steps->push_back([icons, icon = std::move(icon)](SelfAd& self) {
            auto asset = std::make_shared<SelfAdAsset>(
                SelfAdAsset{icon.package, self.mIconUrl + icon.file, icon.priority, false});
            ZQLog::Debug("SelfAd OnFetchConfig " + asset->ToString());
            SelfAdAsset::FetchPicture(asset);
            (*icons)[icon.package].push_back(std::move(asset));
        });
    }
    for (JsonSelfAdJsonApp& app : parsed->app) {
        if (!own.empty() && app.id == own) continue;
        steps->push_back([icons, app = std::move(app)](SelfAd& self) {
            // Looked up when the step runs; while the queue is being built the map is still empty.
            const auto found = icons->find(app.id);
            self.AddCampaign(app, found != icons->end() ? found->second : SelfAdAssetList{});
        });
    }
    RunSteps(std::move(steps), 0);
}

// The pending callback shares the steps and so keeps them alive between frames. Each call runs one
// entry and hands on next + 1; the chain ends past the last entry, or when neither step_ nor an
// AdSdk can carry it on.
void SelfAd::RunSteps(std::shared_ptr<Steps> steps, std::size_t next) {
    if (next >= steps->size()) return;
    (*steps)[next](*this);
    auto again = [steps, next] {
        if (SelfAd* self = SelfAd::Instance()) self->RunSteps(steps, next + 1);
    };
    if (step_) {
        step_(std::move(again));
    } else if (AdSdk* sdk = AdSdk::Instance()) {
        sdk->DelayCallback(0, std::move(again));
    }
}

void SelfAd::AddCampaign(const JsonSelfAdJsonApp& app, SelfAdAssetList icons) {
    auto campaign = std::make_shared<SelfAdCampaign>();
    campaign->id = app.id;
    campaign->url = app.url;
    campaign->priority = app.priority;
    campaign->title = app.title;
    campaign->desc = app.desc;
    campaign->reward = app.reward;
    campaign->packageInstalled = PackageInstalledUtils::IsInstalled(app.id);
    campaign->assetsIcon = std::move(icons);
    // An installed app still joins the list, but without pictures, and its loaded checks stay
    // false.
    if (!campaign->packageInstalled) {
        const auto fetchAll = [&](const std::vector<std::string>& entries, SelfAdAssetList& into) {
            for (const std::string& entry : entries) {
                SelfAdEntry picture = SelfAdEntry::Parse(entry);
                auto asset = std::make_shared<SelfAdAsset>(
                    SelfAdAsset{app.id, mPicUrl + picture.file, picture.priority, false});
                SelfAdAsset::FetchPicture(asset);
                into.push_back(std::move(asset));
            }
        };
        fetchAll(app.portrait_pic, campaign->assetsPortrait);
        fetchAll(app.lanscape_pic, campaign->assetsLandscape);
    }
    selfAdUnitList_.push_back(std::move(campaign));
}

// Goes on past a match that is not ready, so a later entry with the same id can still serve. The
// list keeps its order.
std::shared_ptr<SelfAdCampaign> SelfAd::TryGetAdCampaign(const std::string& id, bool isPortrait) {
    for (const auto& campaign : selfAdUnitList_) {
        if (campaign->id != id || campaign->packageInstalled || !campaign->IsIconLoaded() ||
            !campaign->IsInterstitialLoaded(isPortrait))
            continue;
        ZQLog::Debug("TryGetAdCampaign id: " + id +
                     ", IsIconLoaded: " + Flag(campaign->IsIconLoaded()) +
                     ", IsInterstitialLoaded: " + Flag(campaign->IsInterstitialLoaded(isPortrait)) +
                     ", isPortrait: " + Flag(isPortrait));
        return campaign;
    }
    ZQLog::Debug("TryGetAdCampaign id: " + id + " not found!");
    return nullptr;
}

std::shared_ptr<SelfAdCampaign> SelfAd::GetInterstitial(bool isPortrait) {
    // With B and C ready, [A, B, C] gives B and leaves [A, C, B]; the next call gives C and leaves
    // [A, B, C].
    for (auto at = selfAdUnitList_.begin(); at != selfAdUnitList_.end(); ++at) {
        ZQLog::Debug("Campaign debug: " + ShortTypeName(typeid(SelfAdCampaign)));
        if (!(*at)->IsInterstitialLoaded(isPortrait)) continue;
        // Copied first, because erase drops the list's own pointer and invalidates the iterator.
        std::shared_ptr<SelfAdCampaign> found = *at;
        selfAdUnitList_.erase(at);
        selfAdUnitList_.push_back(found);
        return found;
    }
    return nullptr;
}

bool SelfAd::InterstitialReady(bool isPortrait) {
    // A reference, so the assignment below latches the member itself.
    bool& ready = isPortrait ? isPortraitReady_ : isLandscapeReady_;
    if (!ready)
        ready = std::any_of(selfAdUnitList_.begin(), selfAdUnitList_.end(),
                            [&](const auto& c) { return c->IsInterstitialLoaded(isPortrait); });
    return ready;
}

}  // namespace ZQ
