#pragma once

#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"

namespace Velmora::scripts::UI {

// The banner that plays once when a game passes the best score it started with; it hides
// itself when its animation ends.
class GameUINewBest final : public engine::Component {
  public:
    static constexpr const char* ShowNewRecordTips = "ShowNewRecordTips";
    static constexpr const char* OpenState = "Open";

    void Show();
    void Hide();
    // Called by the banner's animation at its end.
    void OnShowCompleted() { Hide(); }

    engine::Animator* spineAnimator = nullptr;  // the banner picture's; may be absent
    engine::Animator* animator = nullptr;       // its own; may be absent
};

// The shine on the score label: beats while a combo of 2 or more lasts.
class GameUIScoreShine final : public engine::Component {
  public:
    static constexpr const char* BeatState = "beat";
    static constexpr const char* ShineState = "shine";

    void Shine();
    // Stops the beat; the object stays on.
    void StopShine();

    engine::Animator* animator = nullptr;

  protected:
    void Awake() override;
};

// The tip that no space is left, shown before a game over's board fill.
class NoSpaceLeftTips final : public engine::Component {
  public:
    void Show();
    void Hide();

    engine::Animator* _animator = nullptr;

  protected:
    void Awake() override;
};

}  // namespace Velmora::scripts::UI
