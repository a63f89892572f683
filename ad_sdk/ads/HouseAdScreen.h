#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
struct Sprite;
}

namespace ZQ {

enum class HouseAdKind { Interstitial, RewardedVideo };

// Where the house network puts its ads: a full-screen placeholder with a countdown and a
// close, and a strip at the bottom for the banner. Main thread only.
class IHouseAdScreen {
  public:
    // Told once when the full-screen ad goes: true when its countdown ran out, false when the
    // player closed it early (the close button, the back key) or it was taken away.
    using HiddenAction = std::function<void(bool watchedToEnd)>;

    virtual ~IHouseAdScreen() = default;
    // False when there is nowhere to show it (no canvas) or one is already showing.
    virtual bool ShowFullScreen(HouseAdKind kind, double seconds, HiddenAction onHidden) = 0;
    virtual bool IsShowingFullScreen() const = 0;
    // Closes the full-screen ad early; false when none is showing.
    virtual bool CloseFullScreen() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;
};

// Hands a picture (by asset name) to its receiver once it is loaded; never, when it cannot be.
using HousePictureLoader =
    std::function<void(const std::string& assetName, std::function<void(engine::Sprite)> receive)>;

}  // namespace ZQ
