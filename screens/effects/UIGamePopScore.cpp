/*
 * Pops a score gain with an optional praise icon and gives the view back after a timer. Show fills
 * one of two labels, sets the praise, triggers the animation and starts the timer; at its end the
 * release action takes the view, or OnRelease runs directly if none is set. OnRelease cancels the
 * timer, so a view returned early is not released twice.
 */
#include "screens/effects/UIGamePopScore.h"

#include "engine/async/Delay.h"
#include "screens/effects/ComboPraiseRules.h"
#include "screens/effects/EffectSound.h"

#include <fmt/format.h>

namespace Velmora::scripts::UI {

void UIGamePopScore::Show(engine::Vector3 showPos, int scoreAdd, GameLogic::PraiseType praiseType) {
    // A gain of 10 goes to txtScore, 11 to txtScoreStrong. The other label is switched off because
    // a reused view keeps the state of its last show.
    const bool strong = scoreAdd >= StrongScoreFrom;
    SpriteLabel* shown = strong ? txtScoreStrong : txtScore;
    SpriteLabel* other = strong ? txtScore : txtScoreStrong;
    if (shown != nullptr) {
        shown->SetText(fmt::format("+{0}", scoreAdd));
        shown->GetGameObject().SetActive(true);
    }
    if (other != nullptr) other->GetGameObject().SetActive(false);

    Transform().SetPosition(showPos);
    Transform().SetLocalScale(engine::Vector3::One());
    GetGameObject().SetActive(true);
    UpdatePraiseType(praiseType);
    if (_animator != nullptr) _animator->Player().SetTrigger(OpenState);
    showLifetime_ = engine::CancellationSource();
    timedRelease_ = ReleaseLater(showLifetime_.Token());
}

void UIGamePopScore::UpdatePraiseType(GameLogic::PraiseType type) {
    // Stored ahead of the early returns, so PlayPraiseSound gets the current type even when no
    // icon can be shown.
    _praiseType = type;
    if (objPraise == nullptr) return;
    auto sprite = _praiseTypeSpriteDictionary.find(type);
    if (type == GameLogic::PraiseType::None || sprite == _praiseTypeSpriteDictionary.end()) {
        objPraise->SetActive(false);
        return;
    }
    if (imgPraiseType != nullptr) {
        imgPraiseType->SetSprite(sprite->second);
        imgPraiseType->SetNativeSize();
    }
    objPraise->SetActive(true);
    if (_animatorPraise != nullptr) _animatorPraise->Player().Play(OpenState);
}

void UIGamePopScore::PlayPraiseSound() {
    ComboPraiseRules::PlayPraiseSound(EffectSound::Get(), _praiseType);
}

void UIGamePopScore::Hide() {
    GetGameObject().SetActive(false);
}

void UIGamePopScore::OnRelease() {
    showLifetime_.Cancel();
    Hide();
}

engine::Task<void> UIGamePopScore::ReleaseLater(engine::CancellationToken token) {
    co_await engine::DelaySeconds(ReleaseAfterSeconds, token);
    if (release_)
        release_(*this);
    else
        OnRelease();
}

}  // namespace Velmora::scripts::UI
