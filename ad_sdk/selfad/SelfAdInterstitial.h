#pragma once

#include "ad_sdk/ads/AdEvent.h"
#include "ad_sdk/ads/HouseAdScreen.h"
#include "ad_sdk/selfad/SelfAdCampaign.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace ZQ {

// The own interstitial, "ZQAdsWindow": a full-screen window (less the banner's band) with the
// campaign's picture and a close button. A tap on the picture opens the campaign's link; the
// close ends the window. The close action runs exactly once, also when the window is destroyed
// first.
class SelfAdInterstitial final : public engine::Component {
  public:
    static constexpr const char* kName = "ZQAdsWindow";
    // Reference units kept free for the banner.
    static constexpr float BANNER_HEIGHT = 100;

    using Opener = std::function<void(const std::string& url)>;

    // Builds the window under `canvas`, shows it and loads the picture of the orientation.
    static SelfAdInterstitial& Show(engine::GameObject& canvas, AdBannerPosition band,
                                    std::shared_ptr<SelfAdCampaign> campaign, std::string tracking,
                                    bool isPortrait, const HousePictureLoader& loadPicture,
                                    std::function<void()> onClose, Opener open);

    SelfAdInterstitial(std::shared_ptr<SelfAdCampaign> campaign, std::string tracking,
                       std::function<void()> onClose, Opener open);

    void Close();
    void OnAdClick();
    bool Ended() const { return ended_; }
    const SelfAdCampaign& Campaign() const { return *campaign_; }
    const std::string& Tracking() const { return tracking_; }
    // The path handed to the picture loader ("file:///" and the cached file).
    const std::string& PicturePath() const { return picturePath_; }

  protected:
    void OnDestroy() override;

  private:
    void End();

    std::shared_ptr<SelfAdCampaign> campaign_;
    std::string tracking_;
    std::function<void()> onClose_;
    Opener open_;
    std::string picturePath_;
    bool ended_ = false;
    engine::Button::Handle pictureClick_;
    engine::Button::Handle closeClick_;
};

// "file:///" in front of a local path that lacks it.
std::string FileUrl(const std::string& path);

}  // namespace ZQ
