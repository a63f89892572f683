#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/popup/CountDownTimer.h"
#include "screens/popup/UIGameRevivalFormData.h"
#include "screens/popup/UIPop.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The one revival of a game: a 5 s countdown with a shrinking ring and a ticking sound, and a
// button that revives by a rewarded video. It answers its opener exactly once: true after a
// video watched to the end, false when the time ran out, the video was closed early or none
// was available.
class UIGameRevival final : public UIPop<UIGameRevivalFormData> {
  public:
    static constexpr const char* AssetName =
        "Assets/Velmora/UI/UIForms/UIGameRevivalCountDown.prefab";
    static constexpr float CountDownSeconds = 5.0F;
    // Between the ring reaching 0 and the answer.
    static constexpr double FinishDelaySeconds = 1.0;
    static constexpr float NoVideoToastSeconds = 1.2F;
    static constexpr const char* NoVideoText = "No video available, please check network.";

    struct Services;
    // `services` (tests) replace the running game's.
    static void RegisterForm(GameFramework::UIManager& ui);
    static void RegisterForm(GameFramework::UIManager& ui, Services services);

    struct View {
        engine::Button* btnRevival = nullptr;
        engine::Image* countDownImage = nullptr;
        engine::Text* txtCountDown = nullptr;
    };
    // What the popup asks of the game's services; an empty member uses the running game's
    // (the ad component, the screen manager's toast, the sound component).
    struct Services {
        std::function<bool()> isVideoReady;
        std::function<void(std::function<void(bool)>)> showVideo;
        std::function<void(std::string, float, std::function<void()>)> showToast;
        GameLogic::ISoundManager* sound = nullptr;
        std::function<void(int)> stopSound;
    };

    void BindView(View view);
    void SetServices(Services services) { services_ = std::move(services); }

    void StartCountDown(float time);
    void OnRevivalButtonClicked();
    void OnRewardedVideoCallback(bool success);
    static std::string CountTimeText(float seconds);

    const CountDownTimer* Timer() const { return timer_.get(); }
    bool Answered() const { return answered_; }

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnRecycle() override;
    void OnUpdate(double elapseSeconds, double realElapseSeconds) override;

  private:
    void OnCountDownUpdate(float current, float ratio);
    void OnCountDownFinish();
    engine::Task<void> FinishCountDown(engine::CancellationToken token);
    void UpdateCountTimeText(float seconds);
    // The first answer of an opening wins; later ones (a late video, a late timer) go nowhere.
    void InvokeRevivalCallback(bool revival);
    void AnswerAndClose(bool revival);
    void StopCountDownSound();

    View view_;
    Services services_;
    std::unique_ptr<CountDownTimer> timer_;
    bool finishing_ = false;
    bool pressed_ = false;
    bool answered_ = false;
    int countDownSoundId_ = 0;
    int opening_ = 0;
    engine::CancellationSource openLifetime_;
    engine::Task<void> finish_;
};

}  // namespace Velmora::scripts::UI
