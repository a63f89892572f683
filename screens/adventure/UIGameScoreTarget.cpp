/*
 * Shows a score goal as two texts and a bar, and animates changes to it. InitScore sets the target
 * and starting score, AddScore hands a new total to the count-up, and each counted value comes
 * back through Show, which updates text and bar together. The text group starts hidden and is
 * revealed by ShowScore, normally at the end of the flight that brings the banner's score here.
 */
#include "screens/adventure/UIGameScoreTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "screens/effects/ScoreCountUp.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::scripts::UI {

UIGameScoreTarget::UIGameScoreTarget() = default;
UIGameScoreTarget::~UIGameScoreTarget() = default;

void UIGameScoreTarget::Bind(Parts parts) {
    // Each part may be null; the methods below check before using one. Hiding here as well as in
    // Awake covers either order of the two calls, since Awake before Bind has no group to hide.
    parts_ = parts;
    HideScore();
}

void UIGameScoreTarget::Awake() {
    HideScore();
}

float UIGameScoreTarget::GetScoreProgress(float value) const {
    // Also keeps the division away from zero. With a target of 600, 150 gives 0.25 and 750 is
    // capped at 1.
    if (targetScore_ < 1) return 0.0F;
    const float share = value / static_cast<float>(targetScore_);
    if (share < 0.0F) return 0.0F;
    return std::min(share, 1.0F);
}

void UIGameScoreTarget::SetCurrentScore(int score) {
    // Leaves the bar alone; Show is the call that moves both. During a count this field follows
    // the displayed value, so it lags behind the final total.
    currentScore_ = score;
    if (parts_.txtCurrentScore) parts_.txtCurrentScore->SetText(std::to_string(score));
}

float UIGameScoreTarget::SliderValue() const {
    return parts_.sliderScore ? parts_.sliderScore->Value() : 0.0F;
}

void UIGameScoreTarget::Show(float value) {
    SetCurrentScore(static_cast<int>(value));
    if (parts_.sliderScore) parts_.sliderScore->SetValue(GetScoreProgress(value));
}

void UIGameScoreTarget::InitScore(int targetScore, int currentScore) {
    // A count still running from before would go on writing old values over the new ones.
    if (countUp_) countUp_->Stop();
    targetScore_ = targetScore;
    if (parts_.txtTargetScore) parts_.txtTargetScore->SetText(std::to_string(targetScore));
    if (!countUp_) {
        // Created once and reused: Show reads targetScore_ on every call, so the same callback
        // works for later targets.
        countUp_ =
            std::make_unique<ScoreCountUp>(engine::tween::TweenManager::Current(),
                                           [this](int value) { Show(static_cast<float>(value)); });
    }
    // Sets where the next count starts from, so it doesn't begin at a previous level's score.
    countUp_->SetShown(currentScore);
    Show(static_cast<float>(currentScore));
}

engine::Task<void> UIGameScoreTarget::AddScore(int /*scoreAdd*/, int totalScore,
                                               engine::CancellationToken token) {
    // Without an earlier InitScore, this creates the count-up from the stored values. The count
    // runs to the total, not by the added amount, which is why scoreAdd is ignored.
    if (!countUp_) InitScore(targetScore_, currentScore_);
    return countUp_->CountTo(totalScore, {}, std::move(token));
}

bool UIGameScoreTarget::IsCounting() const {
    return countUp_ && countUp_->IsCounting();
}

void UIGameScoreTarget::ShowScore() {
    if (parts_.objTextGroup) parts_.objTextGroup->SetActive(true);
}

void UIGameScoreTarget::HideScore() {
    if (parts_.objTextGroup) parts_.objTextGroup->SetActive(false);
}

bool UIGameScoreTarget::ScoreShown() const {
    return parts_.objTextGroup && parts_.objTextGroup->ActiveSelf();
}

void UIGameScoreTarget::Reset() {
    // The target is kept; InitScore replaces it for the next level.
    if (countUp_) countUp_->Stop();
    HideScore();
}

void UIGameScoreTarget::PlayReceiveScoreTargetAnimation(engine::GameObject& objScore) {
    engine::GameObject* parent = objScore.Parent();
    engine::RectTransform& rect = objScore.Transform();
    const engine::Vector3 p = rect.LocalPosition();
    engine::Vector3 end =
        parts_.objTextGroup ? parts_.objTextGroup->Transform().Position() : Transform().Position();
    // The path drives the local position, so the world-space end must be converted into the
    // parent's space. It is computed once and won't follow a group that moves mid-flight.
    if (parent) end = parent->Transform().InverseTransformPoint(end);
    const std::vector<engine::Vector3> path{p, p + engine::Vector3{0, ReceiveRise, 0}, end};

    engine::tween::TweenManager& tweens = engine::tween::TweenManager::Current();
    // The copy or this widget may be destroyed during the flight, so the callbacks look both up
    // again through weak references.
    const engine::WeakRef<engine::GameObject> flying(objScore);
    engine::tween::MotionHandle move = tweens.Path(
        [flying](engine::Vector3 at) {
            if (engine::GameObject* object = flying.Get()) object->Transform().SetLocalPosition(at);
        },
        path, ReceiveSeconds);
    move.SetEase(engine::tween::Ease::InQuad);
    auto scale = engine::tween::ScaleTo(tweens, rect, {0.5F, 0.5F, 1}, ReceiveSeconds);
    scale.SetEase(engine::tween::Ease::InQuad);
    engine::tween::SequenceHandle sequence = tweens.Sequence();
    // Join runs the shrink alongside the move, so the callback comes after both, at 0.5 s. The
    // copy is destroyed there, so callers must not keep using it.
    sequence.Append(move).Join(scale);
    const engine::WeakRef<UIGameScoreTarget> self(*this);
    sequence.AppendCallback([flying, self] {
        if (engine::GameObject* object = flying.Get()) object->GetScene().Destroy(*object);
        if (UIGameScoreTarget* widget = self.Get()) widget->ShowScore();
    });
}

}  // namespace Velmora::scripts::UI
