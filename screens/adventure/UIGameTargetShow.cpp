/*
 * Runs the goal banner from setup to close. SetScoreTarget or SetCollectionTarget picks the win
 * condition and switches between the score label and the treasure row. Show then raises the
 * animator's flag, waits, and calls Hide, which lowers the flag and starts the fly-in for that
 * condition. SetUIGame has to come before the close, or the goals have nowhere to fly.
 */
#include "screens/adventure/UIGameTargetShow.h"

#include "engine/async/Delay.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/adventure/UIGameScoreTarget.h"
#include "screens/adventure/UIGameTreasureCollect.h"

#include <fmt/format.h>

#include <optional>

namespace Velmora::scripts::UI {

void UIGameTargetShow::SetScoreTarget(int score) {
    winCondition_ = Constant::GameConstant::WinCondition::Score;
    if (parts_.txtScoreTarget) parts_.txtScoreTarget->SetText(fmt::format("{0}", score));
    if (parts_.objScoreTarget) parts_.objScoreTarget->SetActive(true);
    if (parts_.collect) parts_.collect->GetGameObject().SetActive(false);
}

void UIGameTargetShow::SetCollectionTarget(const GameLogic::TreasureTargetList& targets) {
    winCondition_ = Constant::GameConstant::WinCondition::Collection;
    if (parts_.collect) {
        parts_.collect->GetGameObject().SetActive(true);
        parts_.collect->Reset();
        // No collected counts are passed, so the banner's goals stand at 0 collected.
        parts_.collect->Init(targets, std::nullopt, true);
    }
    if (parts_.objScoreTarget) parts_.objScoreTarget->SetActive(false);
}

engine::Task<void> UIGameTargetShow::Show(engine::CancellationToken token) {
    GetGameObject().SetActive(true);
    if (parts_.animator) parts_.animator->Player().SetBool(ShowBool, true);
    // The close and the fly-in come from here rather than from the clips' events.
    co_await engine::DelaySeconds(HideDelay, token);
    Hide();
    co_await engine::DelaySeconds(CloseSeconds, token);
    OnCloseAnimationCompleted();
    // The two waits above took 500 + 300 ms, so 1500 - 800 leaves 700 ms. The banner is switched
    // off before this last wait.
    co_await engine::Delay(ShowDuration - std::chrono::milliseconds(800), token);
}

void UIGameTargetShow::Hide() {
    if (parts_.animator) parts_.animator->Player().SetBool(ShowBool, false);
    PlayFlyAnimation();
}

void UIGameTargetShow::PlayFlyAnimation() {
    startedFlights_ = 0;
    if (!parts_.targetFlyContainer) return;
    if (winCondition_ == Constant::GameConstant::WinCondition::Collection) {
        if (!parts_.collect || !gameCollect_) return;
        for (GameTreasureCollectTarget* goal : parts_.collect->TreasureList()) {
            auto flight = goal->FlyTo(*gameCollect_, *parts_.targetFlyContainer,
                                      parts_.collect->TreasureTemplate());
            if (!flight) continue;
            // The number of flights begun so far sets the delay: the first leaves at 0 s, the
            // second at 0.1 s, the third at 0.2 s. A goal whose FlyTo gives no flight leaves no
            // gap.
            flight->SetDelay(static_cast<double>(startedFlights_) * FlyStagger);
            ++startedFlights_;
        }
        return;
    }
    if (!gameScore_ || !parts_.objScoreTarget || !parts_.scoreCopy) {
        // With no way to fly a copy, the score widget shows its score at once.
        if (gameScore_) gameScore_->ShowScore();
        return;
    }
    engine::GameObject& copy = parts_.targetFlyContainer->CreateChild("flyScore");
    parts_.scoreCopy(copy, parts_.txtScoreTarget ? parts_.txtScoreTarget->GetText() : "");
    copy.Transform().SetPosition(parts_.objScoreTarget->Transform().Position());
    parts_.objScoreTarget->SetActive(false);
    gameScore_->PlayReceiveScoreTargetAnimation(copy);
}

void UIGameTargetShow::OnCloseAnimationCompleted() {
    GetGameObject().SetActive(false);
}

void UIGameTargetShow::OnDisable() {
    if (parts_.collect) parts_.collect->Reset();
}

}  // namespace Velmora::scripts::UI
