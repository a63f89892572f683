#pragma once

#include "ad_sdk/ads/AdBase.h"
#include "ad_sdk/ads/HouseAdScreen.h"
#include "ad_sdk/selfad/SelfAdCampaign.h"
#include "engine/scene/WeakRef.h"

#include <memory>
#include <string>

namespace ZQ {

class SelfAdInterstitial;

// The own provider, "own": the maker's campaigns (SelfAd) as interstitials in its own window.
// "own_opts" may name other campaign and picture addresses (conf, icon_url, pic_url). It has
// an interstitial as soon as any campaign's portrait picture is in the cache; every show ends
// with exactly one of show_failed (no campaign for the window's orientation, own ads not
// allowed, no canvas) or opened and, later, closed.
class SelfAdWrapper final : public AdBase {
  public:
    static constexpr const char* Name = "own";

    explicit SelfAdWrapper(HousePictureLoader loadPicture = {});
    ~SelfAdWrapper() override;

    std::string ToString() const override { return Name; }
    void OnInit() override;
    void ChangeParent(engine::GameObject* canvas) override;
    void ShowBanner() override { DebugLog("own ShowBanner: no own banners"); }
    void HideBanner() override { DebugLog("own HideBanner: no own banners"); }
    bool IsBannerLoaded() const override { return false; }
    bool IsInterstitalLoaded() const override;
    void ShowInterstitial() override;
    void ShowInterstitial(std::shared_ptr<SelfAdCampaign> campaign, const std::string& tracking);
    bool OnBackKey() override;

    SelfAdInterstitial* Window() const;

  private:
    void ShowFailed(const char* why);
    void OnClosed();

    HousePictureLoader loadPicture_;
    engine::WeakRef<SelfAdInterstitial> uiInterstitial_;
    bool closing_ = false;
};

}  // namespace ZQ
