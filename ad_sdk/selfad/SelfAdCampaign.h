#pragma once

#include "ad_sdk/selfad/SelfAdAsset.h"

#include <functional>
#include <string>

namespace ZQ {

// One promoted app: its texts, its link and its icons and pictures. The loaded flags latch:
// once a picture of a kind has arrived the campaign stays ready for it for the run. An
// installed app is never ready (its pictures are not even fetched).
class SelfAdCampaign {
  public:
    // Uniform in [0, max); the engine's random numbers unless a test sets one.
    using RandomInt = std::function<int(int max)>;

    std::string id;
    std::string title;
    std::string desc;
    std::string url;
    int priority = 1;
    int reward = 0;
    bool packageInstalled = false;
    SelfAdAssetList assetsIcon;
    SelfAdAssetList assetsPortrait;
    SelfAdAssetList assetsLandscape;

    bool IsIconLoaded();
    bool IsPortraitLoaded();
    bool IsLandscapeLoaded();
    bool IsInterstitialLoaded(bool isPortrait) {
        return isPortrait ? IsPortraitLoaded() : IsLandscapeLoaded();
    }
    // The first loaded icon's path (that icon moves to the end, so icons take turns); "" when
    // none is loaded.
    std::string GetIconUnit();
    // A loaded picture of the orientation, chosen at random; "" when none is loaded.
    std::string GetInterstitial(bool isPortrait, const RandomInt& random = {}) const;

  private:
    bool Latch(bool& flag, const SelfAdAssetList& assets) const;

    bool iconLoaded_ = false;
    bool portraitLoaded_ = false;
    bool landscapeLoaded_ = false;
};

}  // namespace ZQ
