#pragma once

#include "app_shell/adventure/AdventureChallengeInfo.h"
#include "engine/scene/Component.h"

#include <chrono>
#include <optional>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace engine

namespace Velmora::scripts::UI {

// The adventure card on home: the cover, the adventure's title, the start label of a
// challenge not begun, the time left of a running one, and the pack's download progress.
// The home screen drives it; the card itself takes no decisions.
class UIAdventureSummary final : public engine::Component {
  public:
    struct Parts {
        engine::Image* imgCover = nullptr;
        engine::Text* txtTitle = nullptr;
        engine::GameObject* objStartAdventure = nullptr;
        engine::GameObject* objDownloadProgress = nullptr;
        engine::Text* txtDownload = nullptr;
        engine::Slider* sliderDownload = nullptr;
        engine::GameObject* objRemainTime = nullptr;
        engine::Text* txtRemainTime = nullptr;
    };
    void Bind(Parts parts);

    // Shows the record; an adventure without a summary row leaves the card as it was.
    void UpdateAdventure(const FrameworkComponents::AdventureChallengeInfo& record,
                         std::chrono::sys_seconds now);
    // The time left of the shown record (zero when past).
    void UpdateRemainingTime(std::chrono::sys_seconds now);
    // "Time Remaining: {0}", shown while anything is left.
    void UpdateRemainingTime(std::chrono::seconds left);
    void UpdateResourceDownloadProgress(float fraction);
    void OnDownloadStart();
    void OnDownloadFail();
    void OnDownloadCompleted();
    void UpdateCover(const engine::Sprite& sprite);

    const Parts& View() const { return parts_; }

  private:
    void ShowProgress(bool shown);

    Parts parts_;
    std::optional<FrameworkComponents::AdventureChallengeInfo> record_;
};

}  // namespace Velmora::scripts::UI
