#pragma once

#include "ad_sdk/ads/HouseAdScreen.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
}

namespace ZQ {

class HouseAdWindow;

// The house network's ads drawn under the SDK's canvas: "ZQAdsWindow", a full-screen
// placeholder that takes every tap, with the house picture, a countdown and a close button;
// "ZQBanner", a strip along the bottom. The pictures come from the game's own generated art.
class HouseAdView final : public IHouseAdScreen {
  public:
    static constexpr const char* kInterstitialPicture =
        "Assets/Velmora/HouseAds/house_interstitial.png";
    static constexpr const char* kVideoPicture = "Assets/Velmora/HouseAds/house_video.png";
    static constexpr const char* kBannerPicture = "Assets/Velmora/HouseAds/house_banner.png";
    // Reference pixels of the 1080 by 1920 canvas.
    static constexpr float kBannerHeight = 160;

    HouseAdView(engine::GameObject& canvas, HousePictureLoader loadPicture);
    ~HouseAdView() override;
    HouseAdView(const HouseAdView&) = delete;
    HouseAdView& operator=(const HouseAdView&) = delete;

    bool ShowFullScreen(HouseAdKind kind, double seconds, HiddenAction onHidden) override;
    bool IsShowingFullScreen() const override;
    bool CloseFullScreen() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override;

  private:
    engine::GameObject* Banner();

    engine::WeakRef<engine::GameObject> canvas_;
    HousePictureLoader loadPicture_;
    engine::WeakRef<HouseAdWindow> window_;
    engine::WeakRef<engine::GameObject> banner_;
};

}  // namespace ZQ
