/*
 * Plays a pretend rewarded video as a countdown in one-second steps that drives the view and ends
 * in a yes or no answer. Show starts the Play coroutine; the countdown's end and CloseEarly both
 * go through Finish, where showing_ lets only the first of them answer.
 */
#include "ad_sdk/glue/RewardedVideoStandIn.h"

#include "ad_sdk/config/AdConfig.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"

#include <utility>

namespace Velmora::scripts::FrameworkComponents {

int RewardedVideoStandIn::ConfiguredSeconds() {
    return ZQ::AdConfig::IntVal(SettingKey, DefaultSeconds);
}

RewardedVideoStandIn::RewardedVideoStandIn(SecondsSource seconds) : seconds_(std::move(seconds)) {}

RewardedVideoStandIn::~RewardedVideoStandIn() {
    playing_.Cancel();
}

bool RewardedVideoStandIn::IsReady() const {
    return !showing_ && seconds_ && seconds_() > 0;
}

bool RewardedVideoStandIn::Show(Callback callback) {
    if (!IsReady()) {
        engine::Log::Info("RewardedVideoStandIn - no video to show");
        if (callback) callback(false);
        return false;
    }
    const int seconds = seconds_();
    callback_ = std::move(callback);
    showing_ = true;
    // Finish cancels the source after each video, so the next one needs a fresh source or its
    // countdown would start already cancelled.
    playing_ = engine::CancellationSource();
    if (view_) view_->Show(seconds, [this] { CloseEarly(); });
    engine::Log::Info("RewardedVideoStandIn - playing for {0} s", seconds);
    play_ = Play(seconds, playing_.Token());
    return true;
}

void RewardedVideoStandIn::CloseEarly() {
    if (!showing_) return;
    engine::Log::Info("RewardedVideoStandIn - closed early, no reward");
    Finish(false);
}

engine::Task<void> RewardedVideoStandIn::Play(int seconds, engine::CancellationToken token) {
    for (int left = seconds; left > 0; --left) {
        co_await engine::DelaySeconds(1.0, token);
        // With 5 seconds the view gets 5 from Show, then 4, 3, 2, 1 and 0, and the reward follows
        // the 0 at once.
        if (view_) view_->SetSecondsLeft(left - 1);
    }
    Finish(true);
}

void RewardedVideoStandIn::Finish(bool watched) {
    if (!showing_) return;
    // Cleared before the callback runs, so that IsReady can be true again inside it.
    showing_ = false;
    playing_.Cancel();
    if (view_) view_->Hide();
    // Taken first: the answer may start the next video.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(watched);
}

}  // namespace Velmora::scripts::FrameworkComponents
