#pragma once

#include "ad_sdk/ads/HouseAdScreen.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/widgets/Button.h"

namespace engine {
class Text;
}

namespace ZQ {

// The full-screen placeholder's clock: counts the seconds down on its label (real time, so a
// slowed game does not stretch the ad) and ends the ad when they run out or the player closes
// it. Ends exactly once, also when its object is destroyed first.
class HouseAdWindow final : public engine::Component {
  public:
    HouseAdWindow(HouseAdKind kind, double seconds, engine::Text& countdown,
                  IHouseAdScreen::HiddenAction onHidden);

    void Close() { End(false); }
    // The close button's click, kept for as long as the window.
    void KeepClick(engine::Button::Handle click) { click_ = std::move(click); }
    double Remaining() const { return remaining_; }
    bool Ended() const { return ended_; }

  protected:
    void Update(const engine::Time& time) override;
    void OnDestroy() override;

  private:
    void End(bool watchedToEnd);
    void ShowRemaining();

    HouseAdKind kind_;
    double remaining_;
    engine::WeakRef<engine::Text> countdown_;
    IHouseAdScreen::HiddenAction onHidden_;
    bool ended_ = false;
    engine::Button::Handle click_;
};

}  // namespace ZQ
