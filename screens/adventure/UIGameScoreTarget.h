#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

class ScoreCountUp;

// The score goal: the target, the score so far and a bar of the way there. Its texts appear
// once the banner's score has flown into them.
class UIGameScoreTarget final : public engine::Component {
  public:
    static constexpr double ReceiveSeconds = 0.5;
    static constexpr float ReceiveRise = 200.0F;

    struct Parts {
        engine::Text* txtTargetScore = nullptr;
        engine::Text* txtCurrentScore = nullptr;
        engine::Slider* sliderScore = nullptr;
        engine::GameObject* objTextGroup = nullptr;
    };
    UIGameScoreTarget();
    ~UIGameScoreTarget() override;
    void Bind(Parts parts);

    // 0 for a target below 1 or a negative share, else min(value / target, 1).
    float GetScoreProgress(float value) const;
    int TargetScore() const { return targetScore_; }
    int CurrentScore() const { return currentScore_; }
    void SetCurrentScore(int score);
    float SliderValue() const;

    void InitScore(int targetScore, int currentScore);
    // Counts the shown score up to totalScore over 0.5 s; the task ends when it is there.
    engine::Task<void> AddScore(int scoreAdd, int totalScore, engine::CancellationToken token = {});
    bool IsCounting() const;
    void ShowScore();
    void HideScore();
    bool ScoreShown() const;
    // Hides the texts and stops a running count.
    void Reset();
    // Flies the copy (the banner's score, under the fly container) into the texts, then
    // destroys it and shows them.
    void PlayReceiveScoreTargetAnimation(engine::GameObject& objScore);

  protected:
    void Awake() override;

  private:
    void Show(float value);

    Parts parts_;
    int targetScore_ = 0;
    int currentScore_ = 0;
    std::unique_ptr<ScoreCountUp> countUp_;
};

}  // namespace Velmora::scripts::UI
