#pragma once

#include "ad_sdk/core/Singleton.h"
#include "ad_sdk/selfad/JsonSelfAd.h"
#include "ad_sdk/selfad/SelfAdCampaign.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// Cross-promotion of the maker's other apps. Init downloads the campaign file from the
// configuration server (the content server of this build), makes one campaign per promoted
// app (never the game itself, never an installed app) and has their icons and pictures
// downloaded into the download queue's cache, from where a later run takes them without a
// request. Entries are taken one per frame. Main thread only.
class SelfAd : public Singleton<SelfAd> {
  public:
    static constexpr std::string_view kConfPath = "/remote_config/conf/normal.conf";
    static constexpr std::string_view kIconPath = "/remote_config/icon/";
    static constexpr std::string_view kPicPath = "/remote_config/pic/";
    static constexpr int kConfRetries = 3;

    using Step = std::function<void(std::function<void()>)>;

    // The server the built-in addresses are on, asked when Init runs.
    void SetServerAddress(std::function<std::string()> address) {
        serverAddress_ = std::move(address);
    }
    // How the fetch waits for the next frame; the orchestrator's next frame unless set.
    void SetStep(Step step) { step_ = std::move(step); }
    void SetRandom(SelfAdCampaign::RandomInt random) { random_ = std::move(random); }

    // Once per run; an empty argument takes its built-in address.
    void Init(std::string confUrl, std::string iconUrl, std::string picUrl);
    bool IsInit() const { return isInit_; }
    const std::string& ConfUrl() const { return mConfUrl; }
    const std::string& IconUrl() const { return mIconUrl; }
    const std::string& PicUrl() const { return mPicUrl; }

    // The campaign file's text as it arrived; what Init's download hands over.
    void OnFetchConfig(const std::string& content);

    std::vector<std::shared_ptr<SelfAdCampaign>> GetAllAds() const { return selfAdUnitList_; }
    std::shared_ptr<SelfAdCampaign> TryGetAdCampaign(const std::string& id, bool isPortrait);
    // The first campaign with a loaded picture of the orientation, moved to the end of the
    // list, so successive calls take the ready campaigns in turn; none when no campaign is.
    std::shared_ptr<SelfAdCampaign> GetInterstitial(bool isPortrait);
    // Latched per orientation once any campaign has a loaded picture of it.
    bool InterstitialReady(bool isPortrait);
    const SelfAdCampaign::RandomInt& Random() const { return random_; }

  private:
    using Steps = std::vector<std::function<void(SelfAd&)>>;
    void RunSteps(std::shared_ptr<Steps> steps, std::size_t next);
    void AddCampaign(const JsonSelfAdJsonApp& app, SelfAdAssetList icons);
    std::string BuiltIn(std::string_view path) const;

    std::vector<std::shared_ptr<SelfAdCampaign>> selfAdUnitList_;
    bool isInit_ = false;
    std::string mConfUrl;
    std::string mIconUrl;
    std::string mPicUrl;
    bool isPortraitReady_ = false;
    bool isLandscapeReady_ = false;
    std::function<std::string()> serverAddress_;
    Step step_;
    SelfAdCampaign::RandomInt random_;
};

}  // namespace ZQ
