#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "screens/popup/UIPop.h"

#include <array>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The star rating. It opens over a result popup when the rating rules ask for it, marks the
// player as rated at once, invites with the stars filling and emptying, then takes one tap:
// the stars go to the rating rules and analytics, and it closes half a second later. The back
// key does not close it; a star is the way out.
class UIPopRate final : public UIPop<> {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIRate.prefab";
    static constexpr int StarCount = 5;
    static constexpr double FillSeconds = 0.5;
    static constexpr double EmptySeconds = 1.0;
    static constexpr double CloseDelaySeconds = 0.5;

    static void RegisterForm(GameFramework::UIManager& ui);
    // Asks the rating rules (which count the ask); when they want a rating, opens the popup and
    // answers true, and the caller stops its own action.
    static bool CheckAndOpen();

    struct View {
        // A star is on while its object is active.
        std::array<engine::GameObject*, StarCount> objStars{};
        std::array<engine::Button*, StarCount> btnStars{};
    };
    void BindView(View view);

    void SetStarCount(int count);
    int StarsShown() const;
    void OnClickRate(int starCnt);
    bool IsAnimating() const { return animating_; }
    int Score() const { return score_; }

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnRecycle() override;
    void OnOpenPost() override;

  private:
    engine::Task<void> PlayFillStarShow(engine::CancellationToken token);
    void SubmitScore();
    engine::Task<void> CloseLater(engine::CancellationToken token);

    View view_;
    int score_ = 0;
    bool animating_ = false;
    bool submitted_ = false;
    engine::CancellationSource openLifetime_;
    engine::Task<void> animation_;
    engine::Task<void> closing_;
};

}  // namespace Velmora::scripts::UI
