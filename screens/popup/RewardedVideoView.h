#pragma once

#include "ad_sdk/glue/RewardedVideoStandIn.h"
#include "engine/widgets/Button.h"

#include <functional>

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

// The stand-in video on screen: a full-screen placeholder over everything, with the seconds
// until the reward and a close button (Esc closes it too).
class RewardedVideoView final : public FrameworkComponents::IRewardedVideoView {
  public:
    static constexpr int SortingOrder = 30000;

    explicit RewardedVideoView(engine::Scene& scene);
    ~RewardedVideoView() override;
    RewardedVideoView(const RewardedVideoView&) = delete;
    RewardedVideoView& operator=(const RewardedVideoView&) = delete;

    void Show(int secondsLeft, std::function<void()> closeEarly) override;
    void SetSecondsLeft(int secondsLeft) override;
    void Hide() override;
    // What the close button and Esc do while it shows.
    void CloseEarly();

    // Null before the first showing.
    engine::GameObject* Root() const { return root_; }
    engine::Button* CloseButton() const { return close_; }
    const engine::Text* SecondsText() const { return seconds_; }

  private:
    void BuildView();

    engine::Scene& scene_;
    engine::GameObject* root_ = nullptr;
    engine::Text* seconds_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Button::Handle closeClick_;
    std::function<void()> closeEarly_;
};

}  // namespace Velmora::scripts::UI
