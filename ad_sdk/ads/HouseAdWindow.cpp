/*
 * Counts down once per Update and ends through End, which the timeout, the close button and the
 * destruction of the object all share. The first of them to arrive decides what the callback is
 * told.
 */
#include "ad_sdk/ads/HouseAdWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace ZQ {

HouseAdWindow::HouseAdWindow(HouseAdKind kind, double seconds, engine::Text& countdown,
                             IHouseAdScreen::HiddenAction onHidden)
    : kind_(kind), remaining_(seconds), countdown_(countdown), onHidden_(std::move(onHidden)) {
    ShowRemaining();
}

void HouseAdWindow::Update(const engine::Time& time) {
    if (ended_) return;
    remaining_ -= time.UnscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        End(true);
        return;
    }
    ShowRemaining();
}

void HouseAdWindow::OnDestroy() {
    End(false);
}

void HouseAdWindow::ShowRemaining() {
    engine::Text* text = countdown_.Get();
    if (text == nullptr) return;
    // Rounded up, so 4.2 seconds left reads as 5 and 0 is not shown while time remains.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    text->SetText(kind_ == HouseAdKind::RewardedVideo ? fmt::format("Reward in {0}", seconds)
                                                      : fmt::format("Ad closes in {0}", seconds));
}

void HouseAdWindow::End(bool watchedToEnd) {
    if (ended_) return;
    // Set before Destroy, since that leads to OnDestroy and so to End(false) again.
    ended_ = true;
    // Taken out and called last, when the ad already counts as ended and the callback may show
    // another.
    IHouseAdScreen::HiddenAction action = std::move(onHidden_);
    onHidden_ = nullptr;
    engine::GameObject& object = GetGameObject();
    if (!object.IsDestroyed()) object.GetScene().Destroy(object);
    if (action) action(watchedToEnd);
}

}  // namespace ZQ
